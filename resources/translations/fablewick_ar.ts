<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AdultGatePopoverViewController</name>
    <message>
        <source>Pass (test)</source>
        <translation>تجاوز (اختبار)</translation>
    </message>
    <message>
        <source>Pass the check (test mode)</source>
        <translation>تجاوز السؤال (وضع الاختبار)</translation>
    </message>
    <message>
        <source>Grown-up check!</source>
        <translation>سؤال للكبار!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Challenge</source>
        <translation>السؤال</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Digits for grown-ups</source>
        <translation>أرقام للكبار</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمينًا</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسارًا</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>لأعلى</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>لأسفل</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>one</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>Grown-up check</source>
        <translation>سؤال للكبار</translation>
    </message>
    <message>
        <source>Swipe _##_ with two fingers to continue.</source>
        <translation>اسحب _##_ بإصبعين.</translation>
    </message>
    <message>
        <source>Not quite. Type the digits %1, then press Enter.</source>
        <translation>ليس تمامًا. اكتب الأرقام %1، ثم اضغط Enter.</translation>
    </message>
    <message>
        <source>No touch screen? Type the digits %1, then press Enter.</source>
        <translation>بلا شاشة لمس؟ اكتب الأرقام %1، ثم اضغط Enter.</translation>
    </message>
</context>
<context>
    <name>AuthorsViewController</name>
    <message>
        <source>Pick an Author</source>
        <translation>اختر كاتبًا</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Please create at least one author to import your book.</source>
        <translation>من فضلك، أضف كاتبًا أولًا لتستورد كتابك.</translation>
    </message>
    <message>
        <source>Authors</source>
        <translation>الكُتّاب</translation>
    </message>
    <message>
        <source>No Other Authors</source>
        <translation>لا يوجد كُتّاب آخرون</translation>
    </message>
    <message>
        <source>No Authors</source>
        <translation>لا يوجد كُتّاب</translation>
    </message>
    <message>
        <source>Please create another author to move this book to.</source>
        <translation>من فضلك، أضف كاتبًا آخر لتنقل إليه هذا الكتاب.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Copy &quot;%1&quot; to %2?</source>
        <translation>هل تنسخ «%1» إلى %2؟</translation>
    </message>
    <message>
        <source>Move &quot;%1&quot; to %2?</source>
        <translation>هل تنقل «%1» إلى %2؟</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>انقل</translation>
    </message>
    <message>
        <source>Couldn&apos;t move the book</source>
        <translation>لم يُنقل الكتاب</translation>
    </message>
    <message>
        <source>The book already belongs to %1.</source>
        <translation>هذا الكتاب عند %1 من قبل.</translation>
    </message>
    <message>
        <source>%1 already has a folder of this book&apos;s name; nothing was moved.</source>
        <translation>عند %1 مجلد باسم هذا الكتاب من قبل؛ لم يُنقل شيء.</translation>
    </message>
    <message>
        <source>The book&apos;s files could not be copied.</source>
        <translation>لم تُنسخ ملفات الكتاب.</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the book</source>
        <translation>لم يُنسخ الكتاب</translation>
    </message>
    <message>
        <source>Book Copied!</source>
        <translation>نُسخ الكتاب!</translation>
    </message>
    <message>
        <source>Book Moved!</source>
        <translation>نُقل الكتاب!</translation>
    </message>
    <message>
        <source>Replace &quot;%1&quot;?</source>
        <translation>هل تستبدل «%1»؟</translation>
    </message>
    <message>
        <source>%1 already has this book. Importing it again replaces that book and all its pages.</source>
        <translation>عند %1 هذا الكتاب من قبل. إذا استوردته مرة أخرى فسيحل محل ذلك الكتاب وكل صفحاته.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدل</translation>
    </message>
    <message>
        <source>Book Imported!</source>
        <translation>وصل الكتاب!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>BookActionsController</name>
    <message>
        <source>Some of it could not be read and was left out:</source>
        <translation>تعذّرت قراءة بعض الأجزاء فتُركت:</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>فيلم</translation>
    </message>
    <message>
        <source>Building your Movie</source>
        <translation>نصنع فيلمك</translation>
    </message>
    <message>
        <source>PDF Book</source>
        <translation>كتاب PDF</translation>
    </message>
    <message>
        <source>Building your PDF Book</source>
        <translation>نصنع كتاب PDF</translation>
    </message>
    <message>
        <source>Image Sequence (no audio)</source>
        <translation>صور متتالية (بلا صوت)</translation>
    </message>
    <message>
        <source>Generating Images</source>
        <translation>نصنع الصور</translation>
    </message>
    <message>
        <source>Book Package</source>
        <translation>حزمة الكتاب</translation>
    </message>
    <message>
        <source>Packing your Book</source>
        <translation>نحزم كتابك</translation>
    </message>
    <message>
        <source>Your movie is missing something</source>
        <translation>ينقص فيلمك شيء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>How would you like to share it?</source>
        <translation>كيف تريد أن تشاركه؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>The book could not be exported</source>
        <translation>تعذّر تصدير الكتاب</translation>
    </message>
    <message>
        <source>I want to share a story with you</source>
        <translation>أريد أن أشاركك قصة</translation>
    </message>
    <message>
        <source>Your book has successfully been shared</source>
        <translation>تمت مشاركة كتابك بنجاح</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Oops, that didn’t work, please try again or contact our support team</source>
        <translation>عذرًا، لم ينجح ذلك. حاول مرة أخرى أو راسل فريق الدعم</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>BookExportSource</name>
    <message>
        <source>the page could not be read and is shown empty</source>
        <translation>تعذّرت قراءة الصفحة فظهرت فارغة</translation>
    </message>
</context>
<context>
    <name>BookPackageSaver</name>
    <message>
        <source>The book could not be exported</source>
        <translation>تعذّر تصدير الكتاب</translation>
    </message>
    <message>
        <source>The book package has been saved</source>
        <translation>حُفظت حزمة الكتاب</translation>
    </message>
    <message>
        <source>The book package could not be saved</source>
        <translation>تعذّر حفظ حزمة الكتاب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>BookPrinter</name>
    <message>
        <source>The PDF book could not be found.</source>
        <translation>لم يُعثر على كتاب PDF.</translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation>تعذّرت قراءة كتاب PDF.</translation>
    </message>
    <message>
        <source>The book has no pages in the chosen range.</source>
        <translation>لا توجد في الكتاب صفحات ضمن المدى المختار.</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>تعذّر استخدام الطابعة.</translation>
    </message>
    <message>
        <source>Page %1 of the PDF book could not be read.</source>
        <translation>تعذّرت قراءة الصفحة %1 من كتاب PDF.</translation>
    </message>
    <message>
        <source>The printer could not finish the book.</source>
        <translation>لم تستطع الطابعة إكمال الكتاب.</translation>
    </message>
</context>
<context>
    <name>BrushButton</name>
    <message>
        <source>In use</source>
        <translation>قيد الاستخدام</translation>
    </message>
</context>
<context>
    <name>BrushPalette</name>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Dark grey</source>
        <translation>رمادي غامق</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Light grey</source>
        <translation>رمادي فاتح</translation>
    </message>
    <message>
        <source>Pale grey</source>
        <translation>رمادي باهت</translation>
    </message>
    <message>
        <source>Dark red</source>
        <translation>أحمر غامق</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Rust</source>
        <translation>برتقالي غامق</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Amber</source>
        <translation>برتقالي فاتح</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي غامق</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>كحلي</translation>
    </message>
    <message>
        <source>Slate blue</source>
        <translation>أزرق رمادي</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>أزرق غامق</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>أخضر غامق</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Dark teal</source>
        <translation>فيروزي غامق</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>خوخي</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <translation>بني غامق</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>بني فاتح</translation>
    </message>
    <message>
        <source>Light pink</source>
        <translation>وردي فاتح</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Raspberry</source>
        <translation>توتي</translation>
    </message>
    <message>
        <source>Colour %1</source>
        <translation>اللون %1</translation>
    </message>
</context>
<context>
    <name>CameraAvailability</name>
    <message>
        <source>No camera found</source>
        <translation>لا توجد كاميرا</translation>
    </message>
</context>
<context>
    <name>CameraCapturePanel</name>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Take picture</source>
        <translation>التقط صورة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Camera preview</source>
        <translation>معاينة الكاميرا</translation>
    </message>
    <message>
        <source>The picture could not be taken. Try again.</source>
        <translation>لم تُلتقط الصورة. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The camera could not be started.</source>
        <translation>لم تعمل الكاميرا.</translation>
    </message>
</context>
<context>
    <name>CanvasToolsViewController</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Tool pages</source>
        <translation>صفحات الأدوات</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>قلم رصاص</translation>
    </message>
    <message>
        <source>Thin pencil</source>
        <translation>قلم رصاص رفيع</translation>
    </message>
    <message>
        <source>Medium pencil</source>
        <translation>قلم رصاص متوسط</translation>
    </message>
    <message>
        <source>Thick pencil</source>
        <translation>قلم رصاص سميك</translation>
    </message>
    <message>
        <source>Extra thick pencil</source>
        <translation>قلم رصاص سميك جدًا</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>فرشاة</translation>
    </message>
    <message>
        <source>Thin brush</source>
        <translation>فرشاة رفيعة</translation>
    </message>
    <message>
        <source>Medium brush</source>
        <translation>فرشاة متوسطة</translation>
    </message>
    <message>
        <source>Thick brush</source>
        <translation>فرشاة سميكة</translation>
    </message>
    <message>
        <source>Extra thick brush</source>
        <translation>فرشاة سميكة جدًا</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>قلم تلوين</translation>
    </message>
    <message>
        <source>Thin marker</source>
        <translation>قلم تلوين رفيع</translation>
    </message>
    <message>
        <source>Medium marker</source>
        <translation>قلم تلوين متوسط</translation>
    </message>
    <message>
        <source>Thick marker</source>
        <translation>قلم تلوين سميك</translation>
    </message>
    <message>
        <source>Extra thick marker</source>
        <translation>قلم تلوين سميك جدًا</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>ممحاة</translation>
    </message>
    <message>
        <source>Small eraser</source>
        <translation>ممحاة صغيرة</translation>
    </message>
    <message>
        <source>Big eraser</source>
        <translation>ممحاة كبيرة</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>امسح الكل</translation>
    </message>
    <message>
        <source>Background colours</source>
        <translation>ألوان الخلفية</translation>
    </message>
    <message>
        <source>Background pictures</source>
        <translation>صور الخلفية</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>التقط صورة</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>خط</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>مستطيل</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>مستطيل ممتلئ</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>دائرة</translation>
    </message>
    <message>
        <source>Filled circle</source>
        <translation>دائرة ممتلئة</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>مثلث</translation>
    </message>
    <message>
        <source>Filled triangle</source>
        <translation>مثلث ممتلئ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Brushes &amp; Erasers</source>
        <translation>الأقلام والممحاة</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>الأشكال</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>No background picture</source>
        <translation>بلا صورة خلفية</translation>
    </message>
    <message>
        <source>Background picture %1</source>
        <translation>صورة الخلفية %1</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>لا يمكن استخدام هذه الصورة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>CliApplication</name>
    <message>
        <source>the list %1 could not be read whole; %2 %3 found on disk (the next command that changes the store mends it)</source>
        <translation>تعذّرت قراءة القائمة %1 كاملة؛ وُجد على القرص %2 %3 (أول أمر يغيّر المخزن يصلحها)</translation>
    </message>
    <message>
        <source>the list %1 was missing; %2 %3 found again on disk</source>
        <translation>كانت القائمة %1 مفقودة؛ وُجد على القرص من جديد %2 %3</translation>
    </message>
    <message>
        <source>the list %1 was damaged; %2 %3 found again, the damaged file is kept as %4</source>
        <translation>كانت القائمة %1 تالفة؛ وُجد من جديد %2 %3، والملف التالف محفوظ باسم %4</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Colour %1</source>
        <translation>اللون %1</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>مختار</translation>
    </message>
</context>
<context>
    <name>CopyToPasteboardActivity</name>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>The file to copy is missing.</source>
        <translation>الملف المطلوب نسخه غير موجود.</translation>
    </message>
</context>
<context>
    <name>CountDownView</name>
    <message>
        <source>Recording in...</source>
        <translation>التسجيل بعد...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Cancel the recording</source>
        <translation>ألغِ التسجيل</translation>
    </message>
    <message>
        <source>Seconds until the recording starts</source>
        <translation>الثواني حتى يبدأ التسجيل</translation>
    </message>
</context>
<context>
    <name>CreditsViewController</name>
    <message>
        <source>Font licences</source>
        <translation>تراخيص الخطوط</translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation>الشكر والتراخيص</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Close the credits</source>
        <translation>أغلق صفحة الشكر</translation>
    </message>
</context>
<context>
    <name>ExportJob</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>أُلغي التصدير.</translation>
    </message>
    <message>
        <source>The export folder %1 could not be created.</source>
        <translation>تعذّر إنشاء مجلد التصدير %1.</translation>
    </message>
    <message>
        <source>The file could not be written (%1).</source>
        <translation>تعذّرت كتابة الملف (%1).</translation>
    </message>
    <message>
        <source>The book package could not be written (%1).</source>
        <translation>تعذّرت كتابة حزمة الكتاب (%1).</translation>
    </message>
</context>
<context>
    <name>ExportRun</name>
    <message>
        <source>Page %1: %2</source>
        <translation>الصفحة %1: %2</translation>
    </message>
</context>
<context>
    <name>FrameWorker</name>
    <message>
        <source>The export was cancelled.</source>
        <translation>أُلغي التصدير.</translation>
    </message>
</context>
<context>
    <name>GrownUpViewControllerNew</name>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>© %1 the Fablewick authors. Fablewick is free software: you may share and change it under the GNU General Public License, version 3 or later.</source>
        <translation>© %1 مؤلفو Fablewick. برنامج Fablewick برنامج حر: يمكنك مشاركته وتعديله وفق رخصة GNU العمومية العامة، الإصدار 3 أو أي إصدار أحدث.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Exit Settings</source>
        <translation>الخروج من الإعدادات</translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation>الكبار</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Help and information</source>
        <translation>مساعدة ومعلومات</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>المؤثرات الصوتية</translation>
    </message>
    <message>
        <source>Enable or disable the app&apos;s built in sound effects</source>
        <translation>تشغيل المؤثرات الصوتية في البرنامج أو إيقافها</translation>
    </message>
    <message>
        <source>Adult Gate</source>
        <translation>سؤال الكبار</translation>
    </message>
    <message>
        <source>Enable or disable the adult gate check feature</source>
        <translation>تشغيل سؤال التحقق من الكبار أو إيقافه</translation>
    </message>
    <message>
        <source>Rate Fablewick</source>
        <translation>قيّم Fablewick</translation>
    </message>
    <message>
        <source>Help support and improve Fablewick by rating it in the App Store</source>
        <translation>ساعد في دعم Fablewick وتحسينه بتقييمه في متجر التطبيقات</translation>
    </message>
    <message>
        <source>View Tutorial</source>
        <translation>عرض الشرح</translation>
    </message>
    <message>
        <source>View the onboarding tutorial</source>
        <translation>عرض الشرح الذي يظهر في البداية</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>الدعم والملاحظات</translation>
    </message>
    <message>
        <source>Having trouble with the app or have a suggestion?</source>
        <translation>هل تواجه مشكلة في البرنامج أو لديك اقتراح؟</translation>
    </message>
    <message>
        <source>Privacy Statement</source>
        <translation>بيان الخصوصية</translation>
    </message>
    <message>
        <source>We care deeply about your children’s privacy. See our Privacy Policy:</source>
        <translation>نهتم كثيرًا بخصوصية أطفالك. اطّلع على سياسة الخصوصية:</translation>
    </message>
    <message>
        <source>Credits and Licences</source>
        <translation>الشكر والتراخيص</translation>
    </message>
    <message>
        <source>The pictures, fonts and sounds in Fablewick and who made them</source>
        <translation>الصور والخطوط والأصوات في Fablewick ومن صنعها</translation>
    </message>
</context>
<context>
    <name>ImageSequenceExporter</name>
    <message>
        <source>The picture archive could not be written.</source>
        <translation>تعذّرت كتابة ملف الصور المضغوط.</translation>
    </message>
</context>
<context>
    <name>ImportRefusalText</name>
    <message>
        <source>This file cannot be found</source>
        <translation>لم يُعثر على هذا الملف</translation>
    </message>
    <message>
        <source>This file is not a Fablewick book</source>
        <translation>هذا الملف ليس كتاب Fablewick</translation>
    </message>
    <message>
        <source>This book is too large to import</source>
        <translation>هذا الكتاب كبير جدًا فلا يمكن استيراده</translation>
    </message>
    <message>
        <source>There is not enough room for this book</source>
        <translation>لا توجد مساحة كافية لهذا الكتاب</translation>
    </message>
    <message>
        <source>This book could not be saved</source>
        <translation>تعذّر حفظ هذا الكتاب</translation>
    </message>
    <message>
        <source>It may have been moved or deleted. Nothing was added.</source>
        <translation>ربما نُقل أو حُذف. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>It may be damaged, or it was made by another program. Nothing was added.</source>
        <translation>ربما هو تالف، أو صنعه برنامج آخر. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>It holds more than Fablewick can take. Nothing was added.</source>
        <translation>فيه أكثر مما يتسع له Fablewick. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>Free some space on this computer and try again. Nothing was added.</source>
        <translation>أفرغ بعض المساحة على هذا الحاسوب وحاول مرة أخرى. لم يُضف شيء.</translation>
    </message>
    <message>
        <source>The books folder cannot be written to. Nothing was added.</source>
        <translation>لا يمكن الكتابة في مجلد الكتب. لم يُضف شيء.</translation>
    </message>
</context>
<context>
    <name>MailActivity</name>
    <message>
        <source>E-mail</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>No e-mail program is set up on this computer (xdg-email is missing).</source>
        <translation>لا يوجد برنامج بريد إلكتروني مُعدّ على هذا الحاسوب (xdg-email غير موجود).</translation>
    </message>
    <message>
        <source>The e-mail program could not be started (%1).</source>
        <translation>تعذّر تشغيل برنامج البريد الإلكتروني (%1).</translation>
    </message>
    <message>
        <source>The e-mail program stopped unexpectedly.</source>
        <translation>توقف برنامج البريد الإلكتروني فجأة.</translation>
    </message>
    <message>
        <source>The e-mail program could not start a mail (xdg-email ended with code %1).</source>
        <translation>لم يستطع برنامج البريد الإلكتروني بدء رسالة (انتهى xdg-email بالرمز %1).</translation>
    </message>
</context>
<context>
    <name>ModelPageRenderer</name>
    <message>
        <source>the background picture could not be read and is left out</source>
        <translation>تعذّرت قراءة صورة الخلفية فتُركت</translation>
    </message>
    <message>
        <source>a picture could not be read and is left out</source>
        <translation>تعذّرت قراءة صورة فتُركت</translation>
    </message>
</context>
<context>
    <name>MovieExporter</name>
    <message>
        <source>the narration could not be read, the page is silent</source>
        <translation>تعذّرت قراءة التسجيل الصوتي، فالصفحة بلا صوت</translation>
    </message>
    <message>
        <source>The movie could not be written.</source>
        <translation>تعذّرت كتابة الفيلم.</translation>
    </message>
</context>
<context>
    <name>MovieFrameView</name>
    <message>
        <source>Movie</source>
        <translation>الفيلم</translation>
    </message>
</context>
<context>
    <name>MoviePlayerView</name>
    <message>
        <source>Movie player</source>
        <translation>مشغّل الفيلم</translation>
    </message>
    <message>
        <source>This movie could not be played</source>
        <translation>لا يمكن تشغيل هذا الفيلم</translation>
    </message>
    <message>
        <source>Position in the movie</source>
        <translation>الموضع في الفيلم</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
</context>
<context>
    <name>NarrationController</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <translation>خطأ في التشغيل</translation>
    </message>
    <message>
        <source>Unable to play your recording!</source>
        <translation>لا يمكن تشغيل تسجيلك!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>NarrationRecorder</name>
    <message>
        <source>No microphone was found. Plug one in and try again.</source>
        <translation>لم يُعثر على ميكروفون. وصّل ميكروفونًا وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The sound system of this computer is not running, so nothing can be recorded.</source>
        <translation>نظام الصوت في هذا الحاسوب لا يعمل، لذلك لا يمكن التسجيل.</translation>
    </message>
    <message>
        <source>Your device doesn&apos;t support your setting</source>
        <translation>جهازك لا يدعم هذا الإعداد</translation>
    </message>
    <message>
        <source>The microphone is busy: another program may be using it.</source>
        <translation>الميكروفون مشغول: ربما يستخدمه برنامج آخر.</translation>
    </message>
    <message>
        <source>The recording cannot be saved on this device.</source>
        <translation>لا يمكن حفظ التسجيل على هذا الجهاز.</translation>
    </message>
    <message>
        <source>The microphone does not answer: another program may be using it.</source>
        <translation>الميكروفون لا يستجيب: ربما يستخدمه برنامج آخر.</translation>
    </message>
</context>
<context>
    <name>OpenInAnotherApplicationActivity</name>
    <message>
        <source>Open in another application</source>
        <translation>افتح ببرنامج آخر</translation>
    </message>
    <message>
        <source>The file to open is missing.</source>
        <translation>الملف المطلوب فتحه غير موجود.</translation>
    </message>
    <message>
        <source>No application on this computer could open the file.</source>
        <translation>لا يوجد برنامج على هذا الحاسوب يستطيع فتح الملف.</translation>
    </message>
    <message>
        <source>The file could not be opened in another application.</source>
        <translation>تعذّر فتح الملف في برنامج آخر.</translation>
    </message>
</context>
<context>
    <name>PdfExporter</name>
    <message>
        <source>The PDF file could not be written (%1).</source>
        <translation>تعذّرت كتابة ملف PDF (%1).</translation>
    </message>
    <message>
        <source>The PDF file could not be written.</source>
        <translation>تعذّرت كتابة ملف PDF.</translation>
    </message>
</context>
<context>
    <name>PickedPictureLoader</name>
    <message>
        <source>The file could not be opened.</source>
        <translation>تعذّر فتح الملف.</translation>
    </message>
    <message>
        <source>This file is not a picture. Choose a PNG, JPEG, WebP, BMP or GIF picture.</source>
        <translation>هذا الملف ليس صورة. اختر صورة PNG أو JPEG أو WebP أو BMP أو GIF.</translation>
    </message>
    <message>
        <source>This picture is damaged or incomplete.</source>
        <translation>هذه الصورة تالفة أو ناقصة.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a picture of at most 100 megapixels.</source>
        <translation>هذه الصورة كبيرة جدًا. اختر صورة لا تزيد على 100 ميغابكسل.</translation>
    </message>
</context>
<context>
    <name>PictureChooser</name>
    <message>
        <source>Choose a Picture</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.webp *.bmp *.gif)</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختر</translation>
    </message>
</context>
<context>
    <name>PopupBackgroundButton</name>
    <message>
        <source>Close panel</source>
        <translation>أغلق اللوحة</translation>
    </message>
</context>
<context>
    <name>PrintActivity</name>
    <message>
        <source>Print</source>
        <translation>اطبع</translation>
    </message>
    <message>
        <source>The PDF book could not be read.</source>
        <translation>تعذّرت قراءة كتاب PDF.</translation>
    </message>
    <message>
        <source>Print the book</source>
        <translation>اطبع الكتاب</translation>
    </message>
    <message>
        <source>Printing the book...</source>
        <translation>نطبع الكتاب...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <translation>نطبع الصفحة %1 من %2...</translation>
    </message>
</context>
<context>
    <name>RecoveredListAlert</name>
    <message>
        <source>The list of authors was missing.</source>
        <translation>كانت قائمة الكُتّاب مفقودة.</translation>
    </message>
    <message>
        <source>The list of authors was damaged and could not be read completely.</source>
        <translation>كانت قائمة الكُتّاب تالفة ولم تُقرأ كاملة.</translation>
    </message>
    <message>
        <source>Authors found again on this device: %1.</source>
        <translation>الكُتّاب الذين وُجدوا من جديد على هذا الجهاز: %1.</translation>
    </message>
    <message>
        <source>An author whose name was lost is called Ǌuthor” with a number; a grown-up can rename it with Edit.</source>
        <translation>الكاتب الذي ضاع اسمه يُسمّى «كاتب» مع رقم؛ ويستطيع أحد الكبار تغيير اسمه بزر «تعديل».</translation>
    </message>
    <message>
        <source>A copy of the damaged list was kept.</source>
        <translation>حُفظت نسخة من القائمة التالفة.</translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was missing.</source>
        <translation>كانت قائمة كُتُب %1 مفقودة.</translation>
    </message>
    <message>
        <source>The list of %1&apos;s books was damaged and could not be read completely.</source>
        <translation>كانت قائمة كُتُب %1 تالفة ولم تُقرأ كاملة.</translation>
    </message>
    <message>
        <source>Books found again on this device: %1.</source>
        <translation>الكُتُب التي وُجدت من جديد على هذا الجهاز: %1.</translation>
    </message>
    <message>
        <source>Books whose list of pages was damaged and whose pages were found again on this device: %1.</source>
        <translation>كُتُب كانت قائمة صفحاتها تالفة، ووُجدت صفحاتها من جديد على هذا الجهاز: %1.</translation>
    </message>
    <message>
        <source>A damaged list was found</source>
        <translation>وُجدت قائمة تالفة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>SaveCopyActivity</name>
    <message>
        <source>Save a copy…</source>
        <translation>احفظ نسخة…</translation>
    </message>
    <message>
        <source>Save a copy</source>
        <translation>احفظ نسخة</translation>
    </message>
</context>
<context>
    <name>SaveFailureMessage</name>
    <message>
        <source>Your drawing stays on the screen, and your last change will be saved again.</source>
        <translation>رسمك باقٍ على الشاشة، وسنحاول حفظ آخر تغيير مرة أخرى.</translation>
    </message>
    <message>
        <source>The device is full. Free some space; your last stroke will be saved again.</source>
        <translation>الجهاز ممتلئ. أفرغ بعض المساحة؛ وسنحاول حفظ آخر خط رسمته مرة أخرى.</translation>
    </message>
    <message>
        <source>This device does not allow a file as large as this page.</source>
        <translation>هذا الجهاز لا يسمح بملف كبير بحجم هذه الصفحة.</translation>
    </message>
    <message>
        <source>Fablewick may not write to its folder on this device; a grown-up can check it.</source>
        <translation>لا يُسمح لـ Fablewick بالكتابة في مجلده على هذا الجهاز؛ يستطيع أحد الكبار أن يتحقق من ذلك.</translation>
    </message>
    <message>
        <source>The device could not store the page (%1).</source>
        <translation>لم يستطع الجهاز حفظ الصفحة (%1).</translation>
    </message>
</context>
<context>
    <name>SaveToCameraRollActivity</name>
    <message>
        <source>Save to camera roll</source>
        <translation>احفظ في مجلد الصور</translation>
    </message>
    <message>
        <source>Only a movie or pictures can be saved to the videos or pictures folder.</source>
        <translation>يمكن حفظ فيلم أو صور فقط في مجلد الفيديو أو الصور.</translation>
    </message>
    <message>
        <source>The videos folder %1 cannot be made.</source>
        <translation>لا يمكن إنشاء مجلد الفيديو %1.</translation>
    </message>
</context>
<context>
    <name>ShareSheetViewController</name>
    <message>
        <source>Share</source>
        <translation>شارك</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>StoreLock</name>
    <message>
        <source>The story store is busy (another Fablewick is using it)</source>
        <translation>مخزن القصص مشغول (نسخة أخرى من Fablewick تستخدمه)</translation>
    </message>
    <message>
        <source>The story store is in use by %1 (process %2).</source>
        <translation>مخزن القصص يستخدمه %1 (العملية %2).</translation>
    </message>
</context>
<context>
    <name>StoreRemover</name>
    <message>
        <source>Its files cannot be removed (%1).</source>
        <translation>لا يمكن حذف ملفاته (%1).</translation>
    </message>
    <message>
        <source>Its folder cannot be removed: %1.</source>
        <translation>لا يمكن حذف مجلده: %1.</translation>
    </message>
</context>
<context>
    <name>StoreReviewUtility</name>
    <message>
        <source>Do you like Fablewick?</source>
        <translation>هل يعجبك Fablewick؟</translation>
    </message>
    <message>
        <source>Grown-ups: a rating helps other families find Fablewick. It takes a minute.</source>
        <translation>إلى الكبار: التقييم يساعد عائلات أخرى على إيجاد Fablewick. لن يأخذ إلا دقيقة.</translation>
    </message>
    <message>
        <source>Rate it</source>
        <translation>قيّمه</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ليس الآن</translation>
    </message>
</context>
<context>
    <name>StoryAddTextViewController</name>
    <message>
        <source>Add / Edit Text</source>
        <translation>أضف نصًا أو عدّله</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Text Colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>فوشيا</translation>
    </message>
    <message>
        <source>Dark blue</source>
        <translation>أزرق غامق</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>أخضر غامق</translation>
    </message>
    <message>
        <source>Light green</source>
        <translation>أخضر فاتح</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation>الخط %1</translation>
    </message>
</context>
<context>
    <name>StoryBookButton</name>
    <message>
        <source>Untitled book</source>
        <translation>كتاب بلا عنوان</translation>
    </message>
</context>
<context>
    <name>StoryBookCell</name>
    <message>
        <source>Author without a name</source>
        <translation>كاتب بلا اسم</translation>
    </message>
</context>
<context>
    <name>StoryBookMoviePopoverViewController</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Movie player</source>
        <translation>مشغّل الفيلم</translation>
    </message>
    <message>
        <source>Replay</source>
        <translation>إعادة</translation>
    </message>
</context>
<context>
    <name>StoryBookPopoverViewController</name>
    <message>
        <source>Edit Book</source>
        <translation>عدّل الكتاب</translation>
    </message>
    <message>
        <source>View Book</source>
        <translation>شاهد الكتاب</translation>
    </message>
    <message>
        <source>Share Book</source>
        <translation>شارك الكتاب</translation>
    </message>
    <message>
        <source>View</source>
        <translation>شاهد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>عدّل</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>شارك</translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesCell</name>
    <message>
        <source>Move page</source>
        <translation>حرّك الصفحة</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>كلام الصفحة</translation>
    </message>
    <message>
        <source>Duplicate page</source>
        <translation>انسخ الصفحة</translation>
    </message>
    <message>
        <source>Delete page</source>
        <translation>احذف الصفحة</translation>
    </message>
    <message>
        <source>Enter page text here</source>
        <translation>اكتب كلام الصفحة هنا</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Duplicate page %1</source>
        <translation>انسخ الصفحة %1</translation>
    </message>
    <message>
        <source>Delete page %1</source>
        <translation>احذف الصفحة %1</translation>
    </message>
    <message>
        <source>Move page %1</source>
        <translation>حرّك الصفحة %1</translation>
    </message>
    <message>
        <source>Subtitle of page %1</source>
        <translation>كلام الصفحة %1</translation>
    </message>
    <message>
        <source>Cover page - no subtitle</source>
        <translation>الغلاف - بلا كلام</translation>
    </message>
</context>
<context>
    <name>StoryCanvasPagesViewController</name>
    <message>
        <source>Add Page</source>
        <translation>زِد صفحة</translation>
    </message>
    <message>
        <source>Page Manager</source>
        <translation>ترتيب الصفحات</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation>لم تُضف صفحتك</translation>
    </message>
    <message>
        <source>The page could not be duplicated</source>
        <translation>لم تُنسخ الصفحة</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this page?</source>
        <translation>هل تريد حقًا حذف هذه الصفحة؟</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The page was not deleted</source>
        <translation>لم تُحذف الصفحة</translation>
    </message>
    <message>
        <source>The subtitle could not be saved</source>
        <translation>لم يُحفظ كلام الصفحة</translation>
    </message>
    <message>
        <source>The page could not be moved</source>
        <translation>لم تُنقل الصفحة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewController</name>
    <message>
        <source>Narration level</source>
        <translation>مستوى صوت التسجيل</translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation>سجّل صوتك</translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation>شغّل التسجيل</translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation>احذف التسجيل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation>ملصقات وصور ونص</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Your page could not be saved</source>
        <translation>لم تُحفظ صفحتك</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Add a page</source>
        <translation>أضف صفحة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Your page could not be added</source>
        <translation>لم تُضف صفحتك</translation>
    </message>
    <message>
        <source>Delete Canvas</source>
        <translation>مسح اللوحة</translation>
    </message>
    <message>
        <source>Are you sure you want to delete everything on the canvas?</source>
        <translation>هل تريد حقًا مسح كل ما في اللوحة؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>امسح الكل</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>لا يمكن استخدام هذه الصورة</translation>
    </message>
</context>
<context>
    <name>StoryCanvasViewControllerNew_iPhone</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Narration level</source>
        <translation>مستوى صوت التسجيل</translation>
    </message>
    <message>
        <source>Record narration</source>
        <translation>سجّل صوتك</translation>
    </message>
    <message>
        <source>Play narration</source>
        <translation>شغّل التسجيل</translation>
    </message>
    <message>
        <source>Remove narration</source>
        <translation>احذف التسجيل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>Brushes</source>
        <translation>الأقلام</translation>
    </message>
    <message>
        <source>Stickers, photos and text</source>
        <translation>ملصقات وصور ونص</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>الصفحة التالية</translation>
    </message>
</context>
<context>
    <name>StoryChooseColorView</name>
    <message>
        <source>Colours</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Chosen</source>
        <translation>مختار</translation>
    </message>
</context>
<context>
    <name>StoryChooseStickerPopoverViewController</name>
    <message>
        <source>Media</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Choose a photo</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>Take a photo</source>
        <translation>التقط صورة</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Add text</source>
        <translation>أضف نصًا</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Filter stickers</source>
        <translation>ابحث عن ملصق</translation>
    </message>
    <message>
        <source>Stickers</source>
        <translation>الملصقات</translation>
    </message>
    <message>
        <source>No stickers match</source>
        <translation>لم نجد ملصقات</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>ابحث</translation>
    </message>
</context>
<context>
    <name>StoryCreateAuthorViewController</name>
    <message>
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Change Photo</source>
        <translation>غيّر الصورة</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Photo Library</source>
        <translation>ألبوم الصور</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>الكاميرا</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>انتظر قليلًا...</translation>
    </message>
    <message>
        <source>This picture cannot be used</source>
        <translation>لا يمكن استخدام هذه الصورة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Please enter a name</source>
        <translation>اكتب اسمًا، من فضلك</translation>
    </message>
</context>
<context>
    <name>StoryCreateBookViewController</name>
    <message>
        <source>Book Title</source>
        <translation>عنوان الكتاب</translation>
    </message>
    <message>
        <source>Book cover</source>
        <translation>غلاف الكتاب</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Slate</source>
        <translation>أزرق رمادي</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>وردي</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>اصنع</translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation>صدّر حزمة الكتاب…</translation>
    </message>
    <message>
        <source>Cover colour %1</source>
        <translation>لون الغلاف %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Please enter a title</source>
        <translation>اكتب عنوانًا، من فضلك</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>StoryDataManager</name>
    <message>
        <source>Author %1</source>
        <translation>كاتب %1</translation>
    </message>
</context>
<context>
    <name>StoryHomeCell</name>
    <message>
        <source>Delete %1</source>
        <translation>احذف %1</translation>
    </message>
</context>
<context>
    <name>StoryHomeViewController</name>
    <message>
        <source>Authors</source>
        <translation>الكُتّاب</translation>
    </message>
    <message>
        <source>Grown-Ups</source>
        <translation>الكبار</translation>
    </message>
    <message>
        <source>Add Author</source>
        <translation>أضف كاتبًا</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Their books cannot be brought back.</source>
        <translation>هل تحذف «%1»؟ لن تعود كُتُبه أبدًا.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The author could not be deleted</source>
        <translation>لم يُحذف الكاتب</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>انتظر قليلًا...</translation>
    </message>
    <message>
        <source>The author could not be saved</source>
        <translation>لم يُحفظ الكاتب</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>StoryLibraryViewController</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>الكاتب</translation>
    </message>
    <message>
        <source>Add Book</source>
        <translation>أضف كتابًا</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>‹</source>
        <translation>‹</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>%1&apos;s Books</source>
        <translation>كُتُب %1</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>صورة %1</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>الكُتُب</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>احذف %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Rename/Cover</source>
        <translation>الاسم/الغلاف</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>انقل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Export book package…</source>
        <translation>صدّر حزمة الكتاب…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;? Its pages cannot be brought back.</source>
        <translation>هل تحذف «%1»؟ لن تعود صفحاته أبدًا.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The book was not deleted</source>
        <translation>لم يُحذف الكتاب</translation>
    </message>
    <message>
        <source>The book was not created</source>
        <translation>لم يُصنع الكتاب</translation>
    </message>
    <message>
        <source>The book has no page</source>
        <translation>الكتاب ليس فيه صفحات</translation>
    </message>
    <message>
        <source>The book was not changed</source>
        <translation>لم يتغير الكتاب</translation>
    </message>
    <message>
        <source>Your pictures were successfully saved</source>
        <translation>حُفظت صورك بنجاح</translation>
    </message>
    <message>
        <source>Your video was successfully saved</source>
        <translation>حُفظ فيلمك بنجاح</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>StoryMoviePlayerViewController</name>
    <message>
        <source>Movie player</source>
        <translation>مشغّل الفيلم</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>StoryObject</name>
    <message>
        <source>It is no longer in the list.</source>
        <translation>لم يعد في القائمة.</translation>
    </message>
    <message>
        <source>The list cannot be saved.</source>
        <translation>لا يمكن حفظ القائمة.</translation>
    </message>
</context>
<context>
    <name>StoryProgressOverlay</name>
    <message>
        <source>Progress</source>
        <translation>التقدّم</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>انتظر قليلًا...</translation>
    </message>
</context>
<context>
    <name>StoryStickerItem</name>
    <message>
        <source>Sticker: %1</source>
        <translation>ملصق: %1</translation>
    </message>
</context>
<context>
    <name>StoryTextField</name>
    <message>
        <source>Clear text</source>
        <translation>امسح النص</translation>
    </message>
</context>
<context>
    <name>StoryWindow</name>
    <message>
        <source>Fablewick</source>
        <translation>Fablewick</translation>
    </message>
</context>
<context>
    <name>ToolPageTabs</name>
    <message>
        <source>Tool pages</source>
        <translation>صفحات الأدوات</translation>
    </message>
</context>
<context>
    <name>VideoFrameRenderer</name>
    <message>
        <source>by</source>
        <translation>بقلم</translation>
    </message>
</context>
<context>
    <name>WavFormView</name>
    <message>
        <source>Microphone level</source>
        <translation>مستوى الميكروفون</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>أوقف التسجيل</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Fablewick</source>
        <translation>Fablewick</translation>
    </message>
</context>
</TS>
