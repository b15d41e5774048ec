<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>No bars.</source>
        <translation>Sütun yok.</translation>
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
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG çizimi (*.svg)</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Grafiği dışa aktar</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, CSV, UTF-8 (*.csv)</source>
        <translation>Grafiğin sayıları, CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, TSV (*.tsv)</source>
        <translation>Grafiğin sayıları, TSV (*.tsv)</translation>
    </message>
    <message>
        <source>The chart&apos;s figures, JSON (*.json)</source>
        <translation>Grafiğin sayıları, JSON (*.json)</translation>
    </message>
</context>
<context>
    <name>ComparedFileDialog</name>
    <message>
        <source>Compare with</source>
        <translation>Şununla karşılaştır</translation>
    </message>
    <message>
        <source>Verse files (*.txt);;Any file (*)</source>
        <translation>Ayet dosyaları (*.txt);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>ComparedVersesDialog</name>
    <message>
        <source>Compared verses</source>
        <translation>Karşılaştırılan ayetler</translation>
    </message>
    <message>
        <source>%1: no such verse</source>
        <translation>%1: böyle bir ayet yok</translation>
    </message>
    <message>
        <source>%1: line %2</source>
        <translation>%1: satır %2</translation>
    </message>
    <message>
        <source>%1: line %2, %3</source>
        <translation>%1: satır %2, %3</translation>
    </message>
    <message>
        <source>words %1, letters %2, counted %3, value %4</source>
        <translation>kelime %1, harf %2, sayılan %3, değer %4</translation>
    </message>
</context>
<context>
    <name>ComparisonTab</name>
    <message>
        <source>Compare with... (in the Convention menu or on the verse file line) sets another verse file beside this text, verse by verse.</source>
        <translation>Şununla karşılaştır... (Sayım kuralı menüsünde ya da ayet dosyası satırında) başka bir ayet dosyasını bu metnin yanına, ayet ayet koyar.</translation>
    </message>
    <message>
        <source>every pair</source>
        <translation>her çift</translation>
    </message>
    <message>
        <source>Every pair of verses, not only those that differ in a figure</source>
        <translation>Yalnızca bir sayıda farklı olanlar değil, her ayet çifti</translation>
    </message>
    <message>
        <source>A: %1, B: %2</source>
        <translation>A: %1, B: %2</translation>
    </message>
    <message>
        <source>No comparison yet: choose Compare with...</source>
        <translation>Henüz karşılaştırma yok: Şununla karşılaştır... seçin</translation>
    </message>
    <message>
        <source>%1 rows shown; %2</source>
        <translation>%1 satır gösteriliyor; %2</translation>
    </message>
    <message>
        <source>by chapter</source>
        <translation>bölüme göre</translation>
    </message>
    <message>
        <source>The chapters of the two texts paired by name and their figures compared, not the verses</source>
        <translation>Ayetler değil, iki metnin bölümleri adlarına göre eşlenir ve sayıları karşılaştırılır</translation>
    </message>
</context>
<context>
    <name>ConventionMenu</name>
    <message>
        <source>The letters&apos; own values, as every report has them</source>
        <translation>Harflerin kendi değerleri, her raporda olduğu gibi</translation>
    </message>
    <message>
        <source>The western order: sad 60, dad 90, seen 300, sheen 1000, zah 800, ghain 900</source>
        <translation>Batı (Mağrib) sırası: sad 60, dad 90, sin 300, şın 1000, zı 800, ğayın 900</translation>
    </message>
    <message>
        <source>The 28 letters numbered 1 to 28 in their value order</source>
        <translation>28 harf, değer sıralarına göre 1’den 28’e numaralı</translation>
    </message>
    <message>
        <source>Each hamza on a seat is a letter of its own</source>
        <translation>Bir taşıyıcı üzerindeki her hemze ayrı bir harftir</translation>
    </message>
    <message>
        <source>Alef with madda or hamza counts as alef, waw with hamza as waw, yeh with hamza as yeh; hamza alone stays</source>
        <translation>Medli ya da hemzeli elif elif, hemzeli vav vav, hemzeli ye ye sayılır; tek başına hemze olduğu gibi kalır</translation>
    </message>
    <message>
        <source>Its own letter, valued as teh</source>
        <translation>Kendi başına bir harf, değeri te’ninki</translation>
    </message>
    <message>
        <source>Counted and valued as heh</source>
        <translation>He olarak sayılır ve onun değerini alır</translation>
    </message>
    <message>
        <source>Its own letter, valued as yeh</source>
        <translation>Kendi başına bir harf, değeri ye’ninki</translation>
    </message>
    <message>
        <source>Counted as yeh</source>
        <translation>Ye olarak sayılır</translation>
    </message>
    <message>
        <source>A mark, counted as none</source>
        <translation>Bir işaret, sayılmaz</translation>
    </message>
    <message>
        <source>The letter just before it (vowel marks between allowed) counts twice</source>
        <translation>Hemen önündeki harf iki kez sayılır (aradaki harekelere izin verilir)</translation>
    </message>
    <message>
        <source>Left out: the code page has no letter for it</source>
        <translation>Atlanır: kod sayfasında onun için bir harf yok</translation>
    </message>
    <message>
        <source>Read as an alef</source>
        <translation>Elif olarak okunur</translation>
    </message>
    <message>
        <source>Farsi yeh left out, keheh kept as a letter worth nothing</source>
        <translation>Farsça ye atlanır, keheh değeri olmayan bir harf olarak kalır</translation>
    </message>
    <message>
        <source>Farsi yeh read as yeh, keheh as kaf</source>
        <translation>Farsça ye, ye olarak; keheh, kef olarak okunur</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Sayım kuralı</translation>
    </message>
    <message>
        <source>&amp;values</source>
        <translation>&amp;değerler</translation>
    </message>
    <message>
        <source>from a &amp;file...</source>
        <translation>&amp;dosyadan...</translation>
    </message>
    <message>
        <source>A UTF-8 file of letter,value rows; a letter it does not name is worth 0</source>
        <translation>“harf,değer” satırlarından oluşan bir UTF-8 dosyası; dosyanın adını anmadığı harfin değeri 0’dır</translation>
    </message>
    <message>
        <source>&amp;hamza</source>
        <translation>&amp;hemze</translation>
    </message>
    <message>
        <source>&amp;teh marbuta</source>
        <translation>&amp;te merbuta</translation>
    </message>
    <message>
        <source>alef &amp;maksura</source>
        <translation>elif &amp;maksure</translation>
    </message>
    <message>
        <source>&amp;shadda</source>
        <translation>&amp;şedde</translation>
    </message>
    <message>
        <source>reading a UTF-8 verse file</source>
        <translation>UTF-8 ayet dosyasının okunuşu</translation>
    </message>
    <message>
        <source>s&amp;uperscript alef</source>
        <translation>h&amp;ançerî elif</translation>
    </message>
    <message>
        <source>&amp;look-alikes</source>
        <translation>&amp;benzer harfler</translation>
    </message>
    <message>
        <source>every choice at its &amp;default</source>
        <translation>her seçim &amp;varsayılanında</translation>
    </message>
    <message>
        <source>For a verse file read as UTF-8: this one was read as Windows-1256, which holds none of these characters</source>
        <translation>UTF-8 olarak okunan bir ayet dosyası için: bu dosya Windows-1256 olarak okundu ve bu karakterlerin hiçbirini içermiyor</translation>
    </message>
</context>
<context>
    <name>ConventionsTab</name>
    <message>
        <source>The figures under every combination of the counting choices</source>
        <translation>Sayım seçeneklerinin her birleşimine göre sayılar</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>CSV, UTF-8 (*.csv)</source>
        <translation>CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
</context>
<context>
    <name>LetterChartTab</name>
    <message>
        <source>count</source>
        <translation>sayı</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>harf</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>harfler</translation>
    </message>
</context>
<context>
    <name>LettersByChapterTab</name>
    <message>
        <source>Click a letter&apos;s count to list the chapter&apos;s verses that hold the letter</source>
        <translation>Bölümün o harfi içeren ayetlerini listelemek için bir harfin sayısına tıklayın</translation>
    </message>
    <message>
        <source>Click a letter&apos;s count to list the chapter&apos;s verses that hold the letter.</source>
        <translation>Bölümün o harfi içeren ayetlerini listelemek için bir harfin sayısına tıklayın.</translation>
    </message>
    <message>
        <source>the lines without a reference</source>
        <translation>referansı olmayan satırlar</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>bölüm %1</translation>
    </message>
    <message>
        <source>%1, letter %2, verses holding it: %3; double-click one to show it in the verse pane</source>
        <translation>%1, harf %2, onu içeren ayetler: %3; ayet bölmesinde göstermek için birine çift tıklayın</translation>
    </message>
    <message>
        <source>%1 chapters shown, each a row of letter-table --by chapter; the deeper a cell&apos;s blue, the more of its letter the chapter holds beside the other chapters</source>
        <translation>%1 bölüm gösteriliyor, her biri letter-table --by chapter çıktısının bir satırı; bir hücrenin mavisi koyulaştıkça bölüm, o harfi diğer bölümlere göre daha çok içerir</translation>
    </message>
</context>
<context>
    <name>Pane</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Yi&amp;nele</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
</context>
<context>
    <name>RefusedCharacter</name>
    <message>
        <source>%1 is not in the %2 code page: it was left out.</source>
        <translation>%1, %2 kod sayfasında yok: dışarıda bırakıldı.</translation>
    </message>
</context>
<context>
    <name>SpreadTab</name>
    <message>
        <source>lines %1-%2</source>
        <translation>satır %1-%2</translation>
    </message>
    <message>
        <source>lines without a reference</source>
        <translation>referansı olmayan satırlar</translation>
    </message>
    <message>
        <source>chapter %1</source>
        <translation>bölüm %1</translation>
    </message>
    <message>
        <source>words</source>
        <translation>kelimeler</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>bölüm</translation>
    </message>
    <message>
        <source>first line of each fiftieth</source>
        <translation>her ellide birlik dilimin ilk satırı</translation>
    </message>
    <message>
        <source>Type a text in “contains” to see where it occurs.</source>
        <translation>Nerede geçtiğini görmek için “içerir” alanına bir metin yazın.</translation>
    </message>
    <message>
        <source>Words holding the “contains” text; click a bar to show only its verses</source>
        <translation>“içerir” metnini barındıran kelimeler; yalnızca ayetlerini görmek için bir çubuğa tıklayın</translation>
    </message>
</context>
<context>
    <name>StudyColumns</name>
    <message>
        <source>line</source>
        <translation>satır</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referans</translation>
    </message>
    <message>
        <source>chapter</source>
        <translation>bölüm</translation>
    </message>
    <message>
        <source>verses</source>
        <translation>ayetler</translation>
    </message>
    <message>
        <source>words</source>
        <translation>kelimeler</translation>
    </message>
    <message>
        <source>letters</source>
        <translation>harfler</translation>
    </message>
    <message>
        <source>counted</source>
        <translation>sayılan</translation>
    </message>
    <message>
        <source>value</source>
        <translation>değer</translation>
    </message>
    <message>
        <source>tokens</source>
        <translation>birimler</translation>
    </message>
    <message>
        <source>text</source>
        <translation>metin</translation>
    </message>
    <message>
        <source>word</source>
        <translation>kelime</translation>
    </message>
    <message>
        <source>count</source>
        <translation>sayı</translation>
    </message>
    <message>
        <source>before</source>
        <translation>önce</translation>
    </message>
    <message>
        <source>match</source>
        <translation>eşleşen</translation>
    </message>
    <message>
        <source>after</source>
        <translation>sonra</translation>
    </message>
    <message>
        <source>found</source>
        <translation>bulundu</translation>
    </message>
    <message>
        <source>n</source>
        <translation>sıra</translation>
    </message>
    <message>
        <source>table</source>
        <translation>tablo</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>içerir</translation>
    </message>
    <message>
        <source>divisor</source>
        <translation>bölen</translation>
    </message>
    <message>
        <source>multiples</source>
        <translation>katlar</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>satırlar</translation>
    </message>
    <message>
        <source>expected</source>
        <translation>beklenen</translation>
    </message>
    <message>
        <source>convention</source>
        <translation>sayım kuralı</translation>
    </message>
    <message>
        <source>p letter shuffles</source>
        <translation>p harf karıştırma</translation>
    </message>
    <message>
        <source>p word shuffles</source>
        <translation>p kelime karıştırma</translation>
    </message>
    <message>
        <source>p drawn</source>
        <translation>p çekiliş</translation>
    </message>
</context>
<context>
    <name>StudyRecordDialog</name>
    <message>
        <source>study records (*.json);;Any file (*)</source>
        <translation>çalışma kayıtları (*.json);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Save study record</source>
        <translation>Çalışma kaydını kaydet</translation>
    </message>
    <message>
        <source>Open study record</source>
        <translation>Çalışma kaydı aç</translation>
    </message>
</context>
<context>
    <name>StudyWindow</name>
    <message>
        <source>Study</source>
        <translation>İnceleme</translation>
    </message>
    <message>
        <source>plain words</source>
        <translation>yalın kelimeler</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>içerir</translation>
    </message>
    <message>
        <source>value =</source>
        <translation>değer =</translation>
    </message>
    <message>
        <source>multiple of</source>
        <translation>şunun katı</translation>
    </message>
    <message>
        <source>All lines</source>
        <translation>Tüm satırlar</translation>
    </message>
    <message>
        <source>Verses</source>
        <translation>Ayetler</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Kelimeler</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dağılım</translation>
    </message>
    <message>
        <source>Concordance</source>
        <translation>Konkordans</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Testler</translation>
    </message>
    <message>
        <source>Conventions</source>
        <translation>Sayım kuralları</translation>
    </message>
    <message>
        <source>Copy fingerprints</source>
        <translation>Parmak izlerini kopyala</translation>
    </message>
    <message>
        <source>&amp;Convention</source>
        <translation>Sayım &amp;kuralı</translation>
    </message>
    <message>
        <source>Convention</source>
        <translation>Sayım kuralı</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa aktar...</translation>
    </message>
    <message>
        <source>Save study record...</source>
        <translation>Çalışma kaydını kaydet...</translation>
    </message>
    <message>
        <source>Save study record</source>
        <translation>Çalışma kaydını kaydet</translation>
    </message>
    <message>
        <source>The Verses or Words tab as shown and its text&apos;s fingerprints, as a record nuvrek-report verify checks (Ctrl+S)</source>
        <translation>Gösterildiği hâliyle Ayetler ya da Kelimeler sekmesi ve metninin parmak izleri, nuvrek-report verify komutunun denetlediği bir kayıt olarak (Ctrl+S)</translation>
    </message>
    <message>
        <source>Open study record...</source>
        <translation>Çalışma kaydı aç...</translation>
    </message>
    <message>
        <source>Open study record</source>
        <translation>Çalışma kaydı aç</translation>
    </message>
    <message>
        <source>A record&apos;s view again on this text, and whether the text and the rows are the same (Ctrl+O)</source>
        <translation>Bir kaydın görünümü bu metin üzerinde yeniden; metnin ve satırların aynı olup olmadığıyla birlikte (Ctrl+O)</translation>
    </message>
    <message>
        <source>Convention: %1</source>
        <translation>Sayım kuralı: %1</translation>
    </message>
    <message>
        <source>default</source>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>values read from %1</source>
        <translation>değerler %1 dosyasından okundu</translation>
    </message>
    <message>
        <source>only %1</source>
        <translation>yalnızca %1</translation>
    </message>
    <message>
        <source>%1 test since the list was cleared</source>
        <translation>Liste temizlendiğinden beri %1 test</translation>
    </message>
    <message>
        <source>%1 tests since the list was cleared</source>
        <translation>Liste temizlendiğinden beri %1 test</translation>
    </message>
    <message>
        <source>%1 test since the window opened</source>
        <translation>Pencere açıldığından beri %1 test</translation>
    </message>
    <message>
        <source>%1 tests since the window opened</source>
        <translation>Pencere açıldığından beri %1 test</translation>
    </message>
    <message>
        <source>%1 combinations of the counting choices, each counting the words the filter bar keeps</source>
        <translation>Sayım seçeneklerinin %1 birleşimi; her biri filtre çubuğunun tuttuğu kelimeleri sayar</translation>
    </message>
    <message>
        <source>%1 combinations of the counting choices, each counting the verses the filter bar keeps</source>
        <translation>Sayım seçeneklerinin %1 birleşimi; her biri filtre çubuğunun tuttuğu ayetleri sayar</translation>
    </message>
    <message>
        <source>%1 rows shown</source>
        <translation>%1 satır gösteriliyor</translation>
    </message>
    <message>
        <source>; &quot;value =&quot; and &quot;multiple of&quot; do not apply to the concordance</source>
        <translation>; “değer =” ve “şunun katı” konkordansa uygulanmaz</translation>
    </message>
    <message>
        <source>, %1 %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>Verse file: %1</source>
        <translation>Ayet dosyası: %1</translation>
    </message>
    <message>
        <source>, read again with %1</source>
        <translation>, %1 ile yeniden okundu</translation>
    </message>
    <message>
        <source>, sha256 %1</source>
        <translation>, sha256 %1</translation>
    </message>
    <message>
        <source> (%1 more lines on hover)</source>
        <translation> (üzerine gelince %1 satır daha)</translation>
    </message>
    <message>
        <source>Every tab is this reading of the file; the verse pane keeps the file as it first read it, with its edits.</source>
        <translation>Tüm sekmeler dosyanın bu okunuşunu gösterir; ayet bölmesi dosyayı ilk okunduğu hâliyle, düzenlemeleriyle birlikte tutar.</translation>
    </message>
    <message>
        <source>Study record %1: %2</source>
        <translation>Çalışma kaydı %1: %2</translation>
    </message>
    <message>
        <source>A study record is of the Verses or the Words tab: show one of them first.</source>
        <translation>Çalışma kaydı Ayetler ya da Kelimeler sekmesine aittir: önce bunlardan birini gösterin.</translation>
    </message>
    <message>
        <source>A study record holds no spread bar: choose All lines first.</source>
        <translation>Çalışma kaydı dağılım çubuğu tutmaz: önce “Tüm satırlar”ı seçin.</translation>
    </message>
    <message>
        <source>A study record names its verse file: the verse file could not be read.</source>
        <translation>Çalışma kaydı ayet dosyasını adıyla anar: ayet dosyası okunamadı.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Only the verses and words holding this text</source>
        <translation>Yalnızca bu metni içeren ayetler ve kelimeler</translation>
    </message>
    <message>
        <source>Letter picker</source>
        <translation>Harf seçici</translation>
    </message>
    <message>
        <source>Adds the chosen letter to the contains field</source>
        <translation>Seçilen harfi «içerir» alanına ekler</translation>
    </message>
    <message>
        <source>Only the verses and words of this value</source>
        <translation>Yalnızca bu değerdeki ayetler ve kelimeler</translation>
    </message>
    <message>
        <source>Only the verses and words whose value is a multiple of this number</source>
        <translation>Yalnızca değeri bu sayının katı olan ayetler ve kelimeler</translation>
    </message>
    <message>
        <source>Study views</source>
        <translation>İnceleme görünümleri</translation>
    </message>
    <message>
        <source>Verses table</source>
        <translation>Ayetler tablosu</translation>
    </message>
    <message>
        <source>A row per verse shown</source>
        <translation>Gösterilen her ayet için bir satır</translation>
    </message>
    <message>
        <source>Words table</source>
        <translation>Kelimeler tablosu</translation>
    </message>
    <message>
        <source>A row per word shown</source>
        <translation>Gösterilen her kelime için bir satır</translation>
    </message>
    <message>
        <source>Concordance table</source>
        <translation>Konkordans tablosu</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Letter chart</source>
        <translation>Harf grafiği</translation>
    </message>
    <message>
        <source>The count of each letter; the table beside it holds the same figures</source>
        <translation>Her harfin sayısı; yanındaki tablo aynı rakamları tutar</translation>
    </message>
    <message>
        <source>Letter counts table</source>
        <translation>Harf sayıları tablosu</translation>
    </message>
    <message>
        <source>Spread chart</source>
        <translation>Dağılım grafiği</translation>
    </message>
    <message>
        <source>The words holding the contains text in each chapter or range of lines</source>
        <translation>Her bölümde ya da satır aralığında «içerir» metnini içeren kelimeler</translation>
    </message>
    <message>
        <source>Letters by chapter table</source>
        <translation>Bölüme göre harfler tablosu</translation>
    </message>
    <message>
        <source>Verses holding the chosen letter</source>
        <translation>Seçilen harfi içeren ayetler</translation>
    </message>
    <message>
        <source>Comparison summary</source>
        <translation>Karşılaştırma özeti</translation>
    </message>
    <message>
        <source>Compared verses table</source>
        <translation>Karşılaştırılan ayetler tablosu</translation>
    </message>
    <message>
        <source>Sort by column</source>
        <translation>Sütuna göre sırala</translation>
    </message>
    <message>
        <source>Letters by chapter</source>
        <translation>Bölüme göre harfler</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>Şununla &amp;karşılaştır...</translation>
    </message>
    <message>
        <source>Another verse file beside this text, verse by verse, each figure in both</source>
        <translation>Bu metnin yanında başka bir ayet dosyası, ayet ayet, her sayı ikisinde de</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Karşılaştırma</translation>
    </message>
    <message>
        <source>the verse pane</source>
        <translation>ayet bölmesi</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Divide to</source>
        <translation>Bölen</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Böl</translation>
    </message>
    <message>
        <source>Pelvun Series</source>
        <translation>Pelvun Serisi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>İstatistikler</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Study</source>
        <translation>İnceleme</translation>
    </message>
    <message>
        <source>Verse Table</source>
        <translation>Ayet Tablosu</translation>
    </message>
    <message>
        <source>Word Table</source>
        <translation>Kelime Tablosu</translation>
    </message>
    <message>
        <source>Letter Chart</source>
        <translation>Harf Grafiği</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dağılım</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Kelime Sayısı</translation>
    </message>
    <message>
        <source>Word Frequency</source>
        <translation>Kelime Sıklığı</translation>
    </message>
    <message>
        <source>Verses</source>
        <translation>Ayetler</translation>
    </message>
    <message>
        <source>The verse text, one verse a line</source>
        <translation>Ayet metni, her satırda bir ayet</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>What the last report wrote</source>
        <translation>Son raporun yazdıkları</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Sayı</translation>
    </message>
    <message>
        <source>The number to divide or to make a series of</source>
        <translation>Bölünecek ya da serisi yapılacak sayı</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>What Divide and Pelvun Series wrote</source>
        <translation>Böl ve Pelvun Serisi&apos;nin yazdıkları</translation>
    </message>
    <message>
        <source>Entry line</source>
        <translation>Giriş satırı</translation>
    </message>
    <message>
        <source>Text to count; the letter picker adds its letter here</source>
        <translation>Sayılacak metin; harf seçici harfini buraya ekler</translation>
    </message>
    <message>
        <source>Letter picker</source>
        <translation>Harf seçici</translation>
    </message>
    <message>
        <source>Adds the chosen letter to the end of the entry line</source>
        <translation>Seçilen harfi giriş satırının sonuna ekler</translation>
    </message>
    <message>
        <source>The divisor</source>
        <translation>Bölen</translation>
    </message>
    <message>
        <source>What the last command found</source>
        <translation>Son komutun bulduğu</translation>
    </message>
</context>
<context>
    <name>TOKRightDlg</name>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TestsTab</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Dışa aktar...</translation>
    </message>
    <message>
        <source>Tests made since the window opened</source>
        <translation>Pencere açıldığından beri yapılan testler</translation>
    </message>
    <message>
        <source>Clear the tests</source>
        <translation>Testleri temizle</translation>
    </message>
    <message>
        <source>Export the tests</source>
        <translation>Testleri dışa aktar</translation>
    </message>
</context>
<context>
    <name>ValuesFileDialog</name>
    <message>
        <source>Values file</source>
        <translation>Değer dosyası</translation>
    </message>
    <message>
        <source>letter,value rows (*.csv);;Any file (*)</source>
        <translation>harf,değer satırları (*.csv);;Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>WindowRecord</name>
    <message>
        <source>the record names no verse file</source>
        <translation>kayıt bir ayet dosyası anmıyor</translation>
    </message>
    <message>
        <source>the verse file differs: sha256 %1 instead of %2</source>
        <translation>ayet dosyası farklı: sha256 %2 yerine %1</translation>
    </message>
    <message>
        <source>the counted text differs: sha256 %1 instead of %2</source>
        <translation>sayılan metin farklı: sha256 %2 yerine %1</translation>
    </message>
    <message>
        <source>same text</source>
        <translation>aynı metin</translation>
    </message>
    <message>
        <source>%1, same rows</source>
        <translation>%1, aynı satırlar</translation>
    </message>
    <message>
        <source>%1; the rows differ: %2 lines as before</source>
        <translation>%1; satırlar farklı: önceki gibi %2 satır</translation>
    </message>
    <message>
        <source>%1; the rows differ: %2 lines instead of %3</source>
        <translation>%1; satırlar farklı: %3 yerine %2 satır</translation>
    </message>
</context>
</TS>
