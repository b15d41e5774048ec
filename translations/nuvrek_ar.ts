<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>No bars.</source>
        <translation>لا أعمدة.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>تصدير المخطط</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, CSV, UTF-8 (*.csv)</source>
        <translation>أرقام المخطط، CSV، UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, TSV (*.tsv)</source>
        <translation>أرقام المخطط، TSV (*.tsv)</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, JSON (*.json)</source>
        <translation>أرقام المخطط، JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>ComparedFileDialog</name>
    <message>
        <source>Compare with</source>
        <translation>المقارنة مع</translation>
    </message>
    <message>
        <source>Verse files (*.txt);;Any file (*)</source>
        <translation>ملفات الآيات (*.txt);;أي ملف (*)</translation>
    </message>
</context>
<context>
    <name>ComparedVersesDialog</name>
    <message>
        <source>Compared verses</source>
        <translation>الآيتان المقارنتان</translation>
    </message>
    <message>
        <source>%1: no such verse</source>
        <translation>%1: لا توجد هذه الآية</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1: السطر %2</translation>
    </message>
    <message>
        <source>%1: line %2, %3</source>
        <translation>%1: السطر %2، %3</translation>
    </message>
    <message>
        <source>words %1, letters %2, counted %3, value %4</source>
        <translation>الكلمات %1، الحروف %2، المعدود %3، القيمة %4</translation>
    </message>
</context>
<context>
    <name>ComparisonTab</name>
    <message>
        <source>Compare with... (in the Convention menu or on the verse file line) sets another verse file beside this text, verse by verse.</source>
        <translation>«المقارنة مع...» (في قائمة اصطلاح العدّ أو على سطر ملف الآيات) تضع ملف آيات آخر بجانب هذا النص، آيةً آية.</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>كل زوج</translation>
    </message>
    <message>
        <source>Every pair of verses, not only those that differ in a figure</source>
        <translation>كل زوج من الآيات، لا التي تختلف في رقم فقط</translation>
    </message>
    <message>
        <source>A: %1, B: %2</source>
        <translation>أ: %1، ب: %2</translation>
    </message>
    <message>
        <source>No comparison yet: choose Compare with...</source>
        <translation>لا مقارنة بعد: اختر «المقارنة مع...»</translation>
    </message>
    <message>
        <source>%1 rows shown; %2</source>
        <translation>الصفوف المعروضة: %1؛ %2</translation>
    </message>
    <message>
        <source>by chapter</source>
        <translation>حسب الفصل</translation>
    </message>
    <message>
        <source>The chapters of the two texts paired by name and their figures compared, not the verses</source>
        <translation>فصول النصين مقترنة بأسمائها وأرقامها مقارنة، لا الآيات</translation>
    </message>
</context>
<context>
    <name>ConventionMenu</name>
    <message>
        <source>The letters&apos; own values, as every report has them</source>
        <translation>قيم الحروف الأصلية، كما في كل التقارير</translation>
    </message>
    <message>
        <source>The western order: sad 60, dad 90, seen 300, sheen 1000, zah 800, ghain 900</source>
        <translation>الترتيب المغربي: الصاد 60، الضاد 90، السين 300، الشين 1000، الظاء 800، الغين 900</translation>
    </message>
    <message>
        <source>The 28 letters numbered 1 to 28 in their value order</source>
        <translation>الحروف الثمانية والعشرون مرقّمةً من 1 إلى 28 بترتيب قيمها</translation>
    </message>
    <message>
        <source>Each hamza on a seat is a letter of its own</source>
        <translation>كل همزة على كرسيّ حرفٌ قائم بذاته</translation>
    </message>
    <message>
        <source>Alef with madda or hamza counts as alef, waw with hamza as waw, yeh with hamza as yeh; hamza alone stays</source>
        <translation>الألف الممدودة أو المهموزة تُعدّ ألفًا، والواو المهموزة واوًا، والياء المهموزة ياءً؛ وتبقى الهمزة المفردة كما هي</translation>
    </message>
    <message>
        <source>Its own letter, valued as teh</source>
        <translation>حرف قائم بذاته، قيمته قيمة التاء</translation>
    </message>
    <message>
        <source>Counted and valued as heh</source>
        <translation>تُعدّ هاءً وتأخذ قيمتها</translation>
    </message>
    <message>
        <source>Its own letter, valued as yeh</source>
        <translation>حرف قائم بذاته، قيمته قيمة الياء</translation>
    </message>
    <message>
        <source>Counted as yeh</source>
        <translation>تُعدّ ياءً</translation>
    </message>
    <message>
        <source>A mark, counted as none</source>
        <translation>علامة لا تُعدّ</translation>
    </message>
    <message>
        <source>The letter just before it (vowel marks between allowed) counts twice</source>
        <translation>يُعدّ الحرف الذي قبلها مباشرةً مرتين (ولو فصلت بينهما حركات)</translation>
    </message>
    <message>
        <source>Left out: the code page has no letter for it</source>
        <translation>تُحذف: لا حرف لها في صفحة الترميز</translation>
    </message>
    <message>
        <source>Read as an alef</source>
        <translation>تُقرأ ألفًا</translation>
    </message>
    <message>
        <source>Farsi yeh left out, keheh kept as a letter worth nothing</source>
        <translation>تُحذف الياء الفارسية، وتبقى الكاف الفارسية حرفًا لا قيمة له</translation>
    </message>
    <message>
        <source>Farsi yeh read as yeh, keheh as kaf</source>
        <translation>تُقرأ الياء الفارسية ياءً، والكاف الفارسية كافًا</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>اصطلاح العدّ</translation>
    </message>
    <message>
        <source>&amp;values</source>
        <translation>القيم</translation>
    </message>
    <message>
        <source>from a &amp;file...</source>
        <translation>من ملف...</translation>
    </message>
    <message>
        <source>A UTF-8 file of letter,value rows; a letter it does not name is worth 0</source>
        <translation>ملف UTF-8 من صفوف «حرف,قيمة»؛ والحرف الذي لا يذكره قيمته 0</translation>
    </message>
    <message>
        <source>&amp;hamza</source>
        <translation>الهمزة</translation>
    </message>
    <message>
        <source>&amp;teh marbuta</source>
        <translation>التاء المربوطة</translation>
    </message>
    <message>
        <source>alef &amp;maksura</source>
        <translation>الألف المقصورة</translation>
    </message>
    <message>
        <source>&amp;shadda</source>
        <translation>الشدّة</translation>
    </message>
    <message>
        <source>reading a UTF-8 verse file</source>
        <translation>قراءة ملف آيات بترميز UTF-8</translation>
    </message>
    <message>
        <source>s&amp;uperscript alef</source>
        <translation>الألف الخنجرية</translation>
    </message>
    <message>
        <source>&amp;look-alikes</source>
        <translation>الحروف المتشابهة</translation>
    </message>
    <message>
        <source>every choice at its &amp;default</source>
        <translation>كل خيار على قيمته الافتراضية</translation>
    </message>
    <message>
        <source>For a verse file read as UTF-8: this one was read as Windows-1256, which holds none of these characters</source>
        <translation>لملف آيات يُقرأ بترميز UTF-8: هذا الملف قُرئ بترميز Windows-1256، الذي لا يحوي أيًّا من هذه المحارف</translation>
    </message>
</context>
<context>
    <name>ConventionsTab</name>
    <message>
        <source>The figures under every combination of the counting choices</source>
        <translation>الأعداد وفق كل تركيبة من خيارات العدّ</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>CSV, UTF-8 (*.csv)</source>
        <translation>CSV بترميز UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
</context>
<context>
    <name>LetterChartTab</name>
    <message>
        <source>count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>الحرف</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>الحروف</translation>
    </message>
</context>
<context>
    <name>LettersByChapterTab</name>
    <message>
        <source>Click a letter&apos;s count to list the chapter&apos;s verses that hold the letter</source>
        <translation>انقر عدد حرف لعرض آيات الفصل التي فيها هذا الحرف</translation>
    </message>
    <message>
        <source>Click a letter&apos;s count to list the chapter&apos;s verses that hold the letter.</source>
        <translation>انقر عدد حرف لعرض آيات الفصل التي فيها هذا الحرف.</translation>
    </message>
    <message>
        <source>the lines without a reference</source>
        <translation>الأسطر التي بلا مرجع</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>الفصل %1</translation>
    </message>
    <message>
        <source>%1, letter %2, verses holding it: %3; double-click one to show it in the verse pane</source>
        <translation>%1، الحرف %2، الآيات التي فيها: %3؛ انقر إحداها نقرًا مزدوجًا لعرضها في لوحة الآيات</translation>
    </message>
    <message>
        <source>%1 chapters shown, each a row of letter-table --by chapter; the deeper a cell&apos;s blue, the more of its letter the chapter holds beside the other chapters</source>
        <translation>الفصول المعروضة: %1، كل فصل صف من letter-table --by chapter؛ كلما كان أزرق الخلية أعمق كان الفصل أغنى بحرفها من الفصول الأخرى</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
</context>
<context>
    <name>RefusedCharacter</name>
    <message>
        <source>%1 is not in the %2 code page: it was left out.</source>
        <translation>%1 ليس في صفحة الرموز %2، فلم يُدخَل.</translation>
    </message>
</context>
<context>
    <name>SpreadTab</name>
    <message>
        <source>lines %1-%2</source>
        <translation>الأسطر %1-%2</translation>
    </message>
    <message>
        <source>lines without a reference</source>
        <translation>أسطر بلا مرجع</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>الفصل %1</translation>
    </message>
    <message>
        <source>words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>الفصل</translation>
    </message>
    <message>
        <source>first line of each fiftieth</source>
        <translation>أول سطر من كل جزء من خمسين</translation>
    </message>
    <message>
        <source>Type a text in “contains” to see where it occurs.</source>
        <translation>اكتب نصًّا في «يحتوي» لترى مواضع وروده.</translation>
    </message>
    <message>
        <source>Words holding the “contains” text; click a bar to show only its verses</source>
        <translation>الكلمات التي تحوي نص «يحتوي»؛ انقر عمودًا لعرض آياته فقط</translation>
    </message>
</context>
<context>
    <name>StudyColumns</name>
    <message>
        <source>line</source>
        <translation>السطر</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>المرجع</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>الفصل</translation>
    </message>
    <message>
        <source>verses</source>
        <translation>الآيات</translation>
    </message>
    <message>
        <source>words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>counted</source>
        <translation>المعدود</translation>
    </message>
    <message>
        <source>value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>tokens</source>
        <translation>الوحدات</translation>
    </message>
    <message>
        <source>text</source>
        <translation>النص</translation>
    </message>
    <message>
        <source>word</source>
        <translation>الكلمة</translation>
    </message>
    <message>
        <source>count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>before</source>
        <translation>قبل</translation>
    </message>
    <message>
        <source>match</source>
        <translation>المطابَق</translation>
    </message>
    <message>
        <source>after</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>found</source>
        <translation>موجود</translation>
    </message>
    <message>
        <source>n</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>يحتوي</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>القاسم</translation>
    </message>
    <message>
        <source>multiples</source>
        <translation>المضاعفات</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>المتوقَّع</translation>
    </message>
    <message>
        <source>convention</source>
        <translation>اصطلاح العدّ</translation>
    </message>
    <message>
        <source>p letter shuffles</source>
        <translation>p خلط الحروف</translation>
    </message>
    <message>
        <source>p word shuffles</source>
        <translation>p خلط الكلمات</translation>
    </message>
    <message>
        <source>p drawn</source>
        <translation>p السحب</translation>
    </message>
</context>
<context>
    <name>StudyRecordDialog</name>
    <message>
        <source>study records (*.json);;Any file (*)</source>
        <translation>سجلات الدراسة (*.json);;أي ملف (*)</translation>
    </message>
    <message>
        <source>Save study record</source>
        <translation>حفظ سجل الدراسة</translation>
    </message>
    <message>
        <source>Open study record</source>
        <translation>فتح سجل دراسة</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>Study</source>
        <translation>الدراسة</translation>
    </message>
    <message>
        <source>plain words</source>
        <translation>كلمات مجرّدة</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>يحتوي</translation>
    </message>
    <message>
        <source>value =</source>
        <translation>القيمة =</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>مضاعف لـ</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>كل الأسطر</translation>
    </message>
    <message>
        <source>Verses</source>
        <translation>الآيات</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الكلمات</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>التوزّع</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>فهرس الألفاظ</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>الاختبارات</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>اصطلاحات العدّ</translation>
    </message>
    <message>
        <source>Copy fingerprints</source>
        <translation>نسخ البصمات</translation>
    </message>
    <message>
        <source>&amp;Convention</source>
        <translation>اصطلاح العدّ (&amp;C)</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>اصطلاح العدّ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Save study record...</source>
        <translation>حفظ سجل الدراسة...</translation>
    </message>
    <message>
        <source>Save study record</source>
        <translation>حفظ سجل الدراسة</translation>
    </message>
    <message>
        <source>The Verses or Words tab as shown and its text&apos;s fingerprints, as a record nuvrek-report verify checks (Ctrl+S)</source>
        <translation>تبويب الآيات أو الكلمات كما يظهر مع بصمات نصّه، في سجلّ يتحقق منه nuvrek-report verify ‏(Ctrl+S)</translation>
    </message>
    <message>
        <source>Open study record...</source>
        <translation>فتح سجل دراسة...</translation>
    </message>
    <message>
        <source>Open study record</source>
        <translation>فتح سجل دراسة</translation>
    </message>
    <message>
        <source>A record&apos;s view again on this text, and whether the text and the rows are the same (Ctrl+O)</source>
        <translation>عرض السجلّ من جديد على هذا النص، مع بيان هل النص والصفوف كما كانت ‏(Ctrl+O)</translation>
    </message>
    <message>
        <source>Convention: %1</source>
        <translation>اصطلاح العدّ: %1</translation>
    </message>
    <message>
        <source>default</source>
        <translation>الافتراضي</translation>
    </message>
    <message>
        <source>values read from %1</source>
        <translation>القيم مقروءة من %1</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>%1 فقط</translation>
    </message>
    <message>
        <source>%1 test since the list was cleared</source>
        <translation>عدد الاختبارات منذ مسح القائمة: %1</translation>
    </message>
    <message>
        <source>%1 tests since the list was cleared</source>
        <translation>عدد الاختبارات منذ مسح القائمة: %1</translation>
    </message>
    <message>
        <source>%1 test since the window opened</source>
        <translation>عدد الاختبارات منذ فتح النافذة: %1</translation>
    </message>
    <message>
        <source>%1 tests since the window opened</source>
        <translation>عدد الاختبارات منذ فتح النافذة: %1</translation>
    </message>
    <message>
        <source>%1 combinations of the counting choices, each counting the words the filter bar keeps</source>
        <translation>تركيبات خيارات العدّ: %1، تعدّ كلٌّ منها الكلمات التي يُبقيها شريط التصفية</translation>
    </message>
    <message>
        <source>%1 combinations of the counting choices, each counting the verses the filter bar keeps</source>
        <translation>تركيبات خيارات العدّ: %1، تعدّ كلٌّ منها الآيات التي يُبقيها شريط التصفية</translation>
    </message>
    <message>
        <source>%1 rows shown</source>
        <translation>الصفوف المعروضة: %1</translation>
    </message>
    <message>
        <source>; &quot;value =&quot; and &quot;multiple of&quot; do not apply to the concordance</source>
        <translation>؛ لا ينطبق «القيمة =» ولا «مضاعف لـ» على فهرس الألفاظ</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>، %1 %2</translation>
    </message>
    <message>
        <source>Verse file: %1</source>
        <translation>ملف الآيات: %1</translation>
    </message>
    <message>
        <source>, read again with %1</source>
        <translation>، أُعيدت قراءته بـ %1</translation>
    </message>
    <message>
        <source>, sha256 %1</source>
        <translation>، sha256 %1</translation>
    </message>
    <message>
        <source> (%1 more lines on hover)</source>
        <translation> (أسطر أخرى عند مرور المؤشر: %1)</translation>
    </message>
    <message>
        <source>Every tab is this reading of the file; the verse pane keeps the file as it first read it, with its edits.</source>
        <translation>كل التبويبات تعرض هذه القراءة للملف؛ أما لوح الآيات فيُبقي الملف كما قُرئ أول مرة، مع تعديلاته.</translation>
    </message>
    <message>
        <source>Study record %1: %2</source>
        <translation>سجل الدراسة %1: %2</translation>
    </message>
    <message>
        <source>A study record is of the Verses or the Words tab: show one of them first.</source>
        <translation>سجل الدراسة يكون لتبويب الآيات أو تبويب الكلمات: اعرض أحدهما أولًا.</translation>
    </message>
    <message>
        <source>A study record holds no spread bar: choose All lines first.</source>
        <translation>لا يحفظ سجل الدراسة عمود التوزّع المختار: اختر «كل الأسطر» أولًا.</translation>
    </message>
    <message>
        <source>A study record names its verse file: the verse file could not be read.</source>
        <translation>سجل الدراسة يذكر ملف آياته: تعذّرت قراءة ملف الآيات.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>Only the verses and words holding this text</source>
        <translation>الآيات والكلمات التي تحتوي هذا النص فقط</translation>
    </message>
    <message>
        <source>Letter picker</source>
        <translation>منتقي الحروف</translation>
    </message>
    <message>
        <source>Adds the chosen letter to the contains field</source>
        <translation>يضيف الحرف المختار إلى حقل «يحتوي»</translation>
    </message>
    <message>
        <source>Only the verses and words of this value</source>
        <translation>الآيات والكلمات ذات هذه القيمة فقط</translation>
    </message>
    <message>
        <source>Only the verses and words whose value is a multiple of this number</source>
        <translation>الآيات والكلمات التي قيمتها مضاعف لهذا العدد فقط</translation>
    </message>
    <message>
        <source>Study views</source>
        <translation>عروض الدراسة</translation>
    </message>
    <message>
        <source>Verses table</source>
        <translation>جدول الآيات</translation>
    </message>
    <message>
        <source>A row per verse shown</source>
        <translation>صف لكل آية معروضة</translation>
    </message>
    <message>
        <source>Words table</source>
        <translation>جدول الكلمات</translation>
    </message>
    <message>
        <source>A row per word shown</source>
        <translation>صف لكل كلمة معروضة</translation>
    </message>
    <message>
        <source>Concordance table</source>
        <translation>جدول فهرس الألفاظ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Letter chart</source>
        <translation>مخطط الحروف</translation>
    </message>
    <message>
        <source>The count of each letter; the table beside it holds the same figures</source>
        <translation>عدد كل حرف؛ والجدول بجانبه يحمل الأرقام نفسها</translation>
    </message>
    <message>
        <source>Letter counts table</source>
        <translation>جدول أعداد الحروف</translation>
    </message>
    <message>
        <source>Spread chart</source>
        <translation>مخطط التوزّع</translation>
    </message>
    <message>
        <source>The words holding the contains text in each chapter or range of lines</source>
        <translation>الكلمات التي تحتوي نص «يحتوي» في كل فصل أو مجموعة أسطر</translation>
    </message>
    <message>
        <source>Letters by chapter table</source>
        <translation>جدول الحروف حسب الفصل</translation>
    </message>
    <message>
        <source>Verses holding the chosen letter</source>
        <translation>الآيات التي تحتوي الحرف المختار</translation>
    </message>
    <message>
        <source>Comparison summary</source>
        <translation>ملخص المقارنة</translation>
    </message>
    <message>
        <source>Compared verses table</source>
        <translation>جدول الآيات المقارنة</translation>
    </message>
    <message>
        <source>Sort by column</source>
        <translation>الترتيب حسب العمود</translation>
    </message>
    <message>
        <source>Letters by chapter</source>
        <translation>الحروف حسب الفصل</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>الم&amp;قارنة مع...</translation>
    </message>
    <message>
        <source>Another verse file beside this text, verse by verse, each figure in both</source>
        <translation>ملف آيات آخر بجانب هذا النص، آيةً آية، وكل رقم في كليهما</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>المقارنة</translation>
    </message>
    <message>
        <source>the verse pane</source>
        <translation>لوحة الآيات</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Divide to</source>
        <translation>القسمة على</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>قسمة</translation>
    </message>
    <message>
        <source>Pelvun Series</source>
        <translation>سلسلة Pelvun</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>النافذة</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>الإحصاءات</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>الدراسة</translation>
    </message>
    <message>
        <source>Verse Table</source>
        <translation>جدول الآيات</translation>
    </message>
    <message>
        <source>Word Table</source>
        <translation>جدول الكلمات</translation>
    </message>
    <message>
        <source>Letter Chart</source>
        <translation>مخطط الحروف</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>التوزّع</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>عدد الكلمات</translation>
    </message>
    <message>
        <source>Word Frequency</source>
        <translation>تكرار الكلمات</translation>
    </message>
    <message>
        <source>Verses</source>
        <translation>الآيات</translation>
    </message>
    <message>
        <source>The verse text, one verse a line</source>
        <translation>نص الآيات، آية في كل سطر</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>What the last report wrote</source>
        <translation>ما كتبه آخر تقرير</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>The number to divide or to make a series of</source>
        <translation>العدد المراد قسمته أو صنع سلسلة منه</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>What Divide and Pelvun Series wrote</source>
        <translation>ما كتبته «قسمة» و«سلسلة Pelvun»</translation>
    </message>
    <message>
        <source>Entry line</source>
        <translation>سطر الإدخال</translation>
    </message>
    <message>
        <source>Text to count; the letter picker adds its letter here</source>
        <translation>نص للعدّ؛ يضيف منتقي الحروف حرفه هنا</translation>
    </message>
    <message>
        <source>Letter picker</source>
        <translation>منتقي الحروف</translation>
    </message>
    <message>
        <source>Adds the chosen letter to the end of the entry line</source>
        <translation>يضيف الحرف المختار إلى آخر سطر الإدخال</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>المقسوم عليه</translation>
    </message>
    <message>
        <source>What the last command found</source>
        <translation>ما وجده آخر أمر</translation>
    </message>
</context>
<context>
    <name>TOKRightDlg</name>
    <message>
        <source>Results</source>
        <translation>النتائج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>TestsTab</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>تصدير...</translation>
    </message>
    <message>
        <source>Tests made since the window opened</source>
        <translation>الاختبارات المُجراة منذ فتح النافذة</translation>
    </message>
    <message>
        <source>Clear the tests</source>
        <translation>مسح الاختبارات</translation>
    </message>
    <message>
        <source>Export the tests</source>
        <translation>تصدير الاختبارات</translation>
    </message>
</context>
<context>
    <name>ValuesFileDialog</name>
    <message>
        <source>Values file</source>
        <translation>ملف القيم</translation>
    </message>
    <message>
        <source>letter,value rows (*.csv);;Any file (*)</source>
        <translation>صفوف حرف,قيمة (*.csv);;أي ملف (*)</translation>
    </message>
</context>
<context>
    <name>WindowRecord</name>
    <message>
        <source>the record names no verse file</source>
        <translation>لا يذكر السجل ملف آيات</translation>
    </message>
    <message>
        <source>the verse file differs: sha256 %1 instead of %2</source>
        <translation>ملف الآيات مختلف: sha256 %1 بدلًا من %2</translation>
    </message>
    <message>
        <source>the counted text differs: sha256 %1 instead of %2</source>
        <translation>النص المعدود مختلف: sha256 %1 بدلًا من %2</translation>
    </message>
    <message>
        <source>same text</source>
        <translation>النص نفسه</translation>
    </message>
    <message>
        <source>%1, same rows</source>
        <translation>%1، والصفوف نفسها</translation>
    </message>
    <message>
        <source>%1; the rows differ: %2 lines as before</source>
        <translation>%1؛ الصفوف مختلفة: عدد الأسطر %2 كما كان</translation>
    </message>
    <message>
        <source>%1; the rows differ: %2 lines instead of %3</source>
        <translation>%1؛ الصفوف مختلفة: عدد الأسطر %2 بدلًا من %3</translation>
    </message>
</context>
</TS>
