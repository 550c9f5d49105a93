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
    <name>AlertChildPageViewController</name>
    <message>
        <source>Animation: %1</source>
        <translation>رسم متحرك: %1</translation>
    </message>
</context>
<context>
    <name>AlertOnboarding</name>
    <message>
        <source>Tutorial</source>
        <translation>الشرح</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>SKIP</source>
        <translation>تخطَّ</translation>
    </message>
    <message>
        <source>GOT IT !</source>
        <translation>فهمت!</translation>
    </message>
    <message>
        <source>Close tutorial</source>
        <translation>أغلق الشرح</translation>
    </message>
</context>
<context>
    <name>AlertPageViewController</name>
    <message>
        <source>Tutorial pages</source>
        <translation>صفحات الشرح</translation>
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
    <message>
        <source>E-book (EPUB)</source>
        <translation>كتاب إلكتروني (EPUB)</translation>
    </message>
    <message>
        <source>Building your E-book</source>
        <translation>نصنع كتابك الإلكتروني</translation>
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
    <name>EpubDocuments</name>
    <message>
        <source>Untitled book</source>
        <translation>كتاب بلا عنوان</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>بقلم %1</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>الغلاف</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>الصفحة %1</translation>
    </message>
    <message>
        <source>Page %1: %2</source>
        <translation>الصفحة %1: %2</translation>
    </message>
    <message>
        <source>The picture of page %1</source>
        <translation>صورة الصفحة %1</translation>
    </message>
    <message>
        <source>The cover</source>
        <translation>الغلاف</translation>
    </message>
    <message>
        <source>The cover, drawn by %1</source>
        <translation>الغلاف، من رسم %1</translation>
    </message>
    <message>
        <source>A picture book drawn by a child. Every page is one picture; its subtitle, and on the cover the title and the author, are also text.</source>
        <translation>كتاب مصوّر رسمه طفل. كل صفحة صورة واحدة؛ وكلام الصفحة، وعلى الغلاف العنوان واسم الكاتب، مكتوبة نصًا أيضًا.</translation>
    </message>
    <message>
        <source>Pages with a recorded narration read themselves aloud, the text highlighted while it plays.</source>
        <translation>الصفحات التي فيها تسجيل صوتي تقرأ نفسها بصوت عالٍ، ويُظلَّل كلامها وهو يُقرأ.</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
</context>
<context>
    <name>EpubExporter</name>
    <message>
        <source>the narration could not be read, the page is not read aloud</source>
        <translation>تعذّرت قراءة التسجيل الصوتي، فالصفحة لا تُقرأ بصوت عالٍ</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>أُلغي التصدير.</translation>
    </message>
    <message>
        <source>The e-book could not be written.</source>
        <translation>تعذّرت كتابة الكتاب الإلكتروني.</translation>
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
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The computer&apos;s language</source>
        <translation>لغة الحاسوب</translation>
    </message>
    <message>
        <source>Fablewick speaks this language from its next start.</source>
        <translation>سيستخدم Fablewick هذه اللغة من المرة القادمة التي يعمل فيها.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Fablewick will follow the computer&apos;s language the next time it starts.</source>
        <translation>سيستخدم Fablewick لغة الحاسوب في المرة القادمة التي يعمل فيها.</translation>
    </message>
    <message>
        <source>Fablewick will speak %1 the next time it starts.</source>
        <translation>سيستخدم Fablewick اللغة %1 في المرة القادمة التي يعمل فيها.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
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
    <name>OnboardingController</name>
    <message>
        <source>CREATE AUTHORS</source>
        <translation>أضف كُتّابًا</translation>
    </message>
    <message>
        <source>Create as many authors as you need. Each author will get their own library of books.</source>
        <translation>أضف كل الكُتّاب الذين تحتاجهم. لكل كاتب مكتبة كُتُب خاصة به.</translation>
    </message>
    <message>
        <source>CREATE BOOKS</source>
        <translation>اصنع كُتُبًا</translation>
    </message>
    <message>
        <source>Create a book under your new author, type in a book title, and choose a cover colour.</source>
        <translation>اصنع كتابًا لكاتبك الجديد، واكتب عنوانه، واختر لون غلافه.</translation>
    </message>
    <message>
        <source>DRAW ANYTHING</source>
        <translation>ارسم ما تحب</translation>
    </message>
    <message>
        <source>Use different brush styles and colours to create unique page art. Use the eraser to erase any brush strokes.</source>
        <translation>ارسم صفحات مميزة بأقلام وألوان مختلفة. وامسح أي خط بالممحاة.</translation>
    </message>
    <message>
        <source>ADD BACKGROUNDS</source>
        <translation>أضف خلفيات</translation>
    </message>
    <message>
        <source>Select from Fablewick&apos;s pre-selected set of backgrounds or use your own from the photo library or camera. Drawings and stickers will always appear in front of the background.</source>
        <translation>اختر خلفية من خلفيات Fablewick، أو صورة من ألبوم الصور أو الكاميرا. الرسم والملصقات تظهر دائمًا أمام الخلفية.</translation>
    </message>
    <message>
        <source>ADD STICKERS &amp; PICTURES</source>
        <translation>أضف ملصقات وصورًا</translation>
    </message>
    <message>
        <source>Select from dozens of fun pre-selected stickers, or add your own pictures from the camera or photo library.</source>
        <translation>اختر من عشرات الملصقات الممتعة، أو أضف صورك من الكاميرا أو ألبوم الصور.</translation>
    </message>
    <message>
        <source>ADD TEXT</source>
        <translation>أضف نصًا</translation>
    </message>
    <message>
        <source>There are two ways to add text to your book: add text to the canvas with the text tool, or use page subtitles in the page manager.</source>
        <translation>تضيف نصًا إلى قصتك بطريقتين: اكتب على اللوحة بأداة النص، أو اكتب كلام الصفحة في «ترتيب الصفحات».</translation>
    </message>
    <message>
        <source>RECORD AUDIO</source>
        <translation>سجّل صوتك</translation>
    </message>
    <message>
        <source>Record audio for any page. Preview and re-record to get it just right!</source>
        <translation>سجّل صوتك في أي صفحة. استمع إليه، وأعد التسجيل حتى يصير كما تحب!</translation>
    </message>
    <message>
        <source>ADD PAGES</source>
        <translation>أضف صفحات</translation>
    </message>
    <message>
        <source>Add additional pages, navigate, reorder, duplicate, and delete pages in the page manager.</source>
        <translation>في «ترتيب الصفحات» تضيف صفحات أخرى، وتنتقل بينها، وتغيّر ترتيبها، وتنسخها، وتحذفها.</translation>
    </message>
    <message>
        <source>SHARE YOUR WORK</source>
        <translation>شارك عملك</translation>
    </message>
    <message>
        <source>Share your book in movie, PDF, or image sequence formats with AirDrop, email, or any of your favourite apps.</source>
        <translation>شارك كتابك فيلمًا أو ملف PDF أو صورًا متتالية، عبر AirDrop أو البريد أو أي برنامج تحبه.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Skip Tutorial</source>
        <translation>تخطَّ الشرح</translation>
    </message>
</context>
<context>
    <name>OpenInAnotherApplicationActivity</name>
    <message>
        <source>Open in another application</source>
        <translation>برنامج آخر</translation>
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
    <name>PageIndicator</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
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
    <message>
        <source>An author whose name was lost is called “Author” with a number; a grown-up can rename it with Edit.</source>
        <translation>الكاتب الذي ضاع اسمه يُسمّى «كاتب» مع رقم؛ ويستطيع أحد الكبار تغيير اسمه بزر «تعديل».</translation>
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
        <translation>إلى الصور</translation>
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
    <name>StickerCatalog</name>
    <message>
        <source>Airplane</source>
        <translation>طائرة</translation>
    </message>
    <message>
        <source>Alarm Clock</source>
        <translation>منبه</translation>
    </message>
    <message>
        <source>Alien</source>
        <translation>كائن فضائي</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>سيارة إسعاف</translation>
    </message>
    <message>
        <source>Angry</source>
        <translation>غاضب</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>حيوانات</translation>
    </message>
    <message>
        <source>Apple</source>
        <translation>تفاحة</translation>
    </message>
    <message>
        <source>Baby</source>
        <translation>رضيع</translation>
    </message>
    <message>
        <source>Backpack</source>
        <translation>حقيبة ظهر</translation>
    </message>
    <message>
        <source>Balloon</source>
        <translation>بالون</translation>
    </message>
    <message>
        <source>Banana</source>
        <translation>موزة</translation>
    </message>
    <message>
        <source>Basketball</source>
        <translation>كرة سلة</translation>
    </message>
    <message>
        <source>Bear</source>
        <translation>دب</translation>
    </message>
    <message>
        <source>Bicycle</source>
        <translation>دراجة</translation>
    </message>
    <message>
        <source>Birthday Cake</source>
        <translation>كعكة عيد ميلاد</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>كتب</translation>
    </message>
    <message>
        <source>Boy</source>
        <translation>ولد</translation>
    </message>
    <message>
        <source>Bread</source>
        <translation>خبز</translation>
    </message>
    <message>
        <source>Bus</source>
        <translation>حافلة</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>فراشة</translation>
    </message>
    <message>
        <source>Cactus</source>
        <translation>صبار</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>كاميرا</translation>
    </message>
    <message>
        <source>Canoe</source>
        <translation>زورق</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>سيارة</translation>
    </message>
    <message>
        <source>Carrot</source>
        <translation>جزرة</translation>
    </message>
    <message>
        <source>Castle</source>
        <translation>قلعة</translation>
    </message>
    <message>
        <source>Cat</source>
        <translation>قطة</translation>
    </message>
    <message>
        <source>Cherries</source>
        <translation>كرز</translation>
    </message>
    <message>
        <source>Chick</source>
        <translation>كتكوت</translation>
    </message>
    <message>
        <source>Cloud</source>
        <translation>غيمة</translation>
    </message>
    <message>
        <source>Clover</source>
        <translation>برسيم</translation>
    </message>
    <message>
        <source>Comet</source>
        <translation>مذنب</translation>
    </message>
    <message>
        <source>Cookie</source>
        <translation>بسكويت</translation>
    </message>
    <message>
        <source>Cool</source>
        <translation>نظارة شمسية</translation>
    </message>
    <message>
        <source>Cow</source>
        <translation>بقرة</translation>
    </message>
    <message>
        <source>Crayon</source>
        <translation>قلم شمع</translation>
    </message>
    <message>
        <source>Crown</source>
        <translation>تاج</translation>
    </message>
    <message>
        <source>Crystal Ball</source>
        <translation>كرة سحرية</translation>
    </message>
    <message>
        <source>Cupcake</source>
        <translation>كب كيك</translation>
    </message>
    <message>
        <source>Daisy</source>
        <translation>أقحوانة</translation>
    </message>
    <message>
        <source>Dinosaur</source>
        <translation>ديناصور</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>كلب</translation>
    </message>
    <message>
        <source>Donut</source>
        <translation>دونات</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>تنين</translation>
    </message>
    <message>
        <source>Dragon Face</source>
        <translation>رأس تنين</translation>
    </message>
    <message>
        <source>Drum</source>
        <translation>طبل</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>الأرض</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>فيل</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>قزم</translation>
    </message>
    <message>
        <source>Fairy</source>
        <translation>جنية</translation>
    </message>
    <message>
        <source>Fantasy</source>
        <translation>خيال</translation>
    </message>
    <message>
        <source>Fire Engine</source>
        <translation>سيارة إطفاء</translation>
    </message>
    <message>
        <source>Flying Saucer</source>
        <translation>صحن طائر</translation>
    </message>
    <message>
        <source>Food</source>
        <translation>طعام</translation>
    </message>
    <message>
        <source>Football</source>
        <translation>كرة قدم</translation>
    </message>
    <message>
        <source>Fox</source>
        <translation>ثعلب</translation>
    </message>
    <message>
        <source>Frog</source>
        <translation>ضفدع</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>قمر مكتمل</translation>
    </message>
    <message>
        <source>Genie</source>
        <translation>جني المصباح</translation>
    </message>
    <message>
        <source>Ghost</source>
        <translation>شبح</translation>
    </message>
    <message>
        <source>Gift</source>
        <translation>هدية</translation>
    </message>
    <message>
        <source>Giraffe</source>
        <translation>زرافة</translation>
    </message>
    <message>
        <source>Girl</source>
        <translation>بنت</translation>
    </message>
    <message>
        <source>Glowing Star</source>
        <translation>نجمة لامعة</translation>
    </message>
    <message>
        <source>Grandma</source>
        <translation>جدة</translation>
    </message>
    <message>
        <source>Grandpa</source>
        <translation>جد</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>عنب</translation>
    </message>
    <message>
        <source>Guitar</source>
        <translation>غيتار</translation>
    </message>
    <message>
        <source>Hamburger</source>
        <translation>همبرغر</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>قلب</translation>
    </message>
    <message>
        <source>Heart Eyes</source>
        <translation>عيون قلوب</translation>
    </message>
    <message>
        <source>Helicopter</source>
        <translation>مروحية</translation>
    </message>
    <message>
        <source>Herb</source>
        <translation>عشبة</translation>
    </message>
    <message>
        <source>Hibiscus</source>
        <translation>زهرة الكركديه</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>حصان</translation>
    </message>
    <message>
        <source>Hot Dog</source>
        <translation>هوت دوغ</translation>
    </message>
    <message>
        <source>Ice Cream</source>
        <translation>آيس كريم</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>مفتاح</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>طائرة ورقية</translation>
    </message>
    <message>
        <source>Koala</source>
        <translation>كوالا</translation>
    </message>
    <message>
        <source>Laughing</source>
        <translation>يضحك</translation>
    </message>
    <message>
        <source>Light Bulb</source>
        <translation>مصباح</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>برق</translation>
    </message>
    <message>
        <source>Lion</source>
        <translation>أسد</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>جذع شجرة</translation>
    </message>
    <message>
        <source>Lollipop</source>
        <translation>مصاصة</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>عصا سحرية</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>رجل</translation>
    </message>
    <message>
        <source>Maple Leaf</source>
        <translation>ورقة شجر</translation>
    </message>
    <message>
        <source>Mermaid</source>
        <translation>حورية البحر</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>قرد</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>قمر</translation>
    </message>
    <message>
        <source>Motorcycle</source>
        <translation>دراجة نارية</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>جبل</translation>
    </message>
    <message>
        <source>Mushroom</source>
        <translation>فطر</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>طبيعة</translation>
    </message>
    <message>
        <source>Octopus</source>
        <translation>أخطبوط</translation>
    </message>
    <message>
        <source>Owl</source>
        <translation>بومة</translation>
    </message>
    <message>
        <source>Paint Palette</source>
        <translation>لوحة ألوان</translation>
    </message>
    <message>
        <source>Palm Tree</source>
        <translation>نخلة</translation>
    </message>
    <message>
        <source>Panda</source>
        <translation>باندا</translation>
    </message>
    <message>
        <source>Party Face</source>
        <translation>وجه حفلة</translation>
    </message>
    <message>
        <source>Party Popper</source>
        <translation>مفرقعة حفلة</translation>
    </message>
    <message>
        <source>Pear</source>
        <translation>كمثرى</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>قلم رصاص</translation>
    </message>
    <message>
        <source>Penguin</source>
        <translation>بطريق</translation>
    </message>
    <message>
        <source>People &amp; Faces</source>
        <translation>ناس ووجوه</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>خنزير</translation>
    </message>
    <message>
        <source>Pine Tree</source>
        <translation>شجرة صنوبر</translation>
    </message>
    <message>
        <source>Pineapple</source>
        <translation>أناناس</translation>
    </message>
    <message>
        <source>Pizza</source>
        <translation>بيتزا</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>كوكب</translation>
    </message>
    <message>
        <source>Police Car</source>
        <translation>سيارة شرطة</translation>
    </message>
    <message>
        <source>Popcorn</source>
        <translation>فشار</translation>
    </message>
    <message>
        <source>Prince</source>
        <translation>أمير</translation>
    </message>
    <message>
        <source>Princess</source>
        <translation>أميرة</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>أرنب</translation>
    </message>
    <message>
        <source>Racing Car</source>
        <translation>سيارة سباق</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>غيمة ممطرة</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>قوس قزح</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>قطرة مطر</translation>
    </message>
    <message>
        <source>Robot</source>
        <translation>روبوت</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>صخرة</translation>
    </message>
    <message>
        <source>Rocket</source>
        <translation>صاروخ</translation>
    </message>
    <message>
        <source>Rose</source>
        <translation>وردة</translation>
    </message>
    <message>
        <source>Sad</source>
        <translation>حزين</translation>
    </message>
    <message>
        <source>Sailboat</source>
        <translation>مركب شراعي</translation>
    </message>
    <message>
        <source>Scooter</source>
        <translation>سكوتر</translation>
    </message>
    <message>
        <source>Seedling</source>
        <translation>نبتة</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>صدفة</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>سفينة</translation>
    </message>
    <message>
        <source>Silly</source>
        <translation>مضحك</translation>
    </message>
    <message>
        <source>Sleepy</source>
        <translation>نعسان</translation>
    </message>
    <message>
        <source>Smiley</source>
        <translation>ابتسامة</translation>
    </message>
    <message>
        <source>Snail</source>
        <translation>حلزون</translation>
    </message>
    <message>
        <source>Snow Cloud</source>
        <translation>غيمة ثلج</translation>
    </message>
    <message>
        <source>Snowflake</source>
        <translation>ندفة ثلج</translation>
    </message>
    <message>
        <source>Snowman</source>
        <translation>رجل الثلج</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>نجمة</translation>
    </message>
    <message>
        <source>Strawberry</source>
        <translation>فراولة</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>شمس</translation>
    </message>
    <message>
        <source>Sun And Cloud</source>
        <translation>شمس وغيمة</translation>
    </message>
    <message>
        <source>Sun Face</source>
        <translation>شمس مبتسمة</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>عباد الشمس</translation>
    </message>
    <message>
        <source>Superhero</source>
        <translation>بطل خارق</translation>
    </message>
    <message>
        <source>Surprised</source>
        <translation>متفاجئ</translation>
    </message>
    <message>
        <source>T-Rex</source>
        <translation>ديناصور تي ركس</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>تاكسي</translation>
    </message>
    <message>
        <source>Teddy Bear</source>
        <translation>دبدوب</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>أشياء</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>يفكر</translation>
    </message>
    <message>
        <source>Thumbs Up</source>
        <translation>إبهام لأعلى</translation>
    </message>
    <message>
        <source>Tiger</source>
        <translation>نمر</translation>
    </message>
    <message>
        <source>Top Hat</source>
        <translation>قبعة ساحر</translation>
    </message>
    <message>
        <source>Tornado</source>
        <translation>إعصار</translation>
    </message>
    <message>
        <source>Tractor</source>
        <translation>جرار</translation>
    </message>
    <message>
        <source>Train</source>
        <translation>قطار</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>شجرة</translation>
    </message>
    <message>
        <source>Trophy</source>
        <translation>كأس</translation>
    </message>
    <message>
        <source>Truck</source>
        <translation>شاحنة</translation>
    </message>
    <message>
        <source>Tulip</source>
        <translation>توليب</translation>
    </message>
    <message>
        <source>Turtle</source>
        <translation>سلحفاة</translation>
    </message>
    <message>
        <source>Umbrella</source>
        <translation>مظلة</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>حصان وحيد القرن</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>وسائل النقل</translation>
    </message>
    <message>
        <source>Volcano</source>
        <translation>بركان</translation>
    </message>
    <message>
        <source>Watermelon</source>
        <translation>بطيخة</translation>
    </message>
    <message>
        <source>Waving Hand</source>
        <translation>يد تلوّح</translation>
    </message>
    <message>
        <source>Weather &amp; Sky</source>
        <translation>طقس وسماء</translation>
    </message>
    <message>
        <source>Whale</source>
        <translation>حوت</translation>
    </message>
    <message>
        <source>Wink</source>
        <translation>غمزة</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>ساحر</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>امرأة</translation>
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
        <translation>حفظ</translation>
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
        <translation>حفظ</translation>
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
    <name>SupportRequestController</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Picture to send</source>
        <translation>الصورة المرسَلة</translation>
    </message>
    <message>
        <source>Add a Picture</source>
        <translation>أضف صورة</translation>
    </message>
    <message>
        <source>Support &amp; Feedback</source>
        <translation>الدعم والملاحظات</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The support service cannot be reached. Please check the connection to the internet and try again.</source>
        <translation>تعذّر الوصول إلى خدمة الدعم. من فضلك، تحقق من الاتصال بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The support service refused the connection. Please try again later.</source>
        <translation>رفضت خدمة الدعم الاتصال. من فضلك، حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The support service did not answer in time. Please try again later.</source>
        <translation>لم تردّ خدمة الدعم في الوقت المناسب. من فضلك، حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>The support service could not take the request. Please try again later.</source>
        <translation>لم تستطع خدمة الدعم استلام الطلب. من فضلك، حاول مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Please describe your issue or feedback</source>
        <translation>من فضلك، صِف مشكلتك أو ملاحظتك</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>عذرًا</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>احفظ…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>أرسل</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>نرسل…</translation>
    </message>
    <message>
        <source>Failed to submit ticket</source>
        <translation>تعذّر إرسال الطلب</translation>
    </message>
    <message>
        <source>We&apos;ll be in touch as soon as possible.</source>
        <translation>سنتواصل معك في أقرب وقت ممكن.</translation>
    </message>
    <message>
        <source>Your picture could not be sent with it.</source>
        <translation>لم نستطع إرسال صورتك معه.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Save the support request</source>
        <translation>احفظ طلب الدعم</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>ملفات نصية (*.txt)</translation>
    </message>
    <message>
        <source>Support request</source>
        <translation>طلب دعم</translation>
    </message>
    <message>
        <source>The request could not be saved</source>
        <translation>تعذّر حفظ الطلب</translation>
    </message>
    <message>
        <source>Your request is saved as &quot;%1&quot;.</source>
        <translation>حُفظ طلبك باسم «%1».</translation>
    </message>
    <message>
        <source>Your request is saved as &quot;%1&quot;, its picture as &quot;%2&quot;.</source>
        <translation>حُفظ طلبك باسم «%1»، وصورته باسم «%2».</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>حُفظ</translation>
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
        <source>Change Picture</source>
        <translation>غيّر الصورة</translation>
    </message>
</context>
<context>
    <name>SupportRequestFile</name>
    <message>
        <source>Subject: %1</source>
        <translation>الموضوع: %1</translation>
    </message>
    <message>
        <source>Name: %1</source>
        <translation>الاسم: %1</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>البريد الإلكتروني: %1</translation>
    </message>
    <message>
        <source>Program: Fablewick %1</source>
        <translation>البرنامج: Fablewick %1</translation>
    </message>
    <message>
        <source>Picture: %1</source>
        <translation>الصورة: %1</translation>
    </message>
    <message>
        <source>The picture could not be saved as &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ الصورة باسم «%1»: %2</translation>
    </message>
    <message>
        <source>The request could not be saved as &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ الطلب باسم «%1»: %2</translation>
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
