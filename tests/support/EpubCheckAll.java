// Runs epubcheck on every file named, in one Java machine (each start costs
// seconds), as "--failonwarnings" does: the status is 1 when any file has an
// error or a warning. Each file's report follows a line "== <file>".
import com.adobe.epubcheck.tool.EpubChecker;

public class EpubCheckAll {
    public static void main(String[] args) {
        int failed = 0;
        for (String file : args) {
            System.out.println("== " + file);
            if (new EpubChecker().run(new String[] {"--failonwarnings", file}) != 0)
                failed++;
        }
        System.exit(failed == 0 ? 0 : 1);
    }
}
