<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>caption</name>
    <message>
        <source>Параметризација касе &quot;Тарвел&quot;/&quot;Ордин&quot; - вер.3.3 - Нордис 2003</source>
        <translation>Register set-up &quot;Tarvel&quot;/&quot;Ordin&quot; - ver.3.3 - Nordis 2003</translation>
    </message>
    <message>
        <source>Примање података</source>
        <translation>Receiving data</translation>
    </message>
    <message>
        <source>Слање података</source>
        <translation>Sending data</translation>
    </message>
    <message>
        <source>Комуникациони порт :</source>
        <translation>Communication port :</translation>
    </message>
    <message>
        <source>Порт Баркод читача:</source>
        <translation>Bar-code reader port:</translation>
    </message>
    <message>
        <source>Подаци о трговцу,пореске стопе:</source>
        <translation>Merchant data, tax rates:</translation>
    </message>
    <message>
        <source>Одељења, артикли :</source>
        <translation>Departments, articles :</translation>
    </message>
    <message>
        <source>Касири, лого:</source>
        <translation>Cashiers, logo:</translation>
    </message>
    <message>
        <source>Читање из касе</source>
        <translation>Read from register</translation>
    </message>
    <message>
        <source>Унос у касу</source>
        <translation>Write to register</translation>
    </message>
    <message>
        <source>Излаз</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Сериjски броj касе:</source>
        <translation>Register serial no.:</translation>
    </message>
    <message>
        <source>Сериjски броj ФМ:</source>
        <translation>FM serial no.:</translation>
    </message>
    <message>
        <source>Увођење у експлоатациjу : </source>
        <translation>Put into service : </translation>
    </message>
    <message>
        <source>Порески броj трговца (ПИБ):</source>
        <translation>Merchant&apos;s tax number (PIB):</translation>
    </message>
    <message>
        <source>Датум :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Време :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>Назив трговца :</source>
        <translation>Merchant name :</translation>
    </message>
    <message>
        <source>Назив обjекта :</source>
        <translation>Premises name :</translation>
    </message>
    <message>
        <source>Адреса трговца :</source>
        <translation>Merchant address :</translation>
    </message>
    <message>
        <source>Броj телефона трговца :</source>
        <translation>Merchant&apos;s phone number :</translation>
    </message>
    <message>
        <source>Статистички броj трговца :</source>
        <translation>Merchant&apos;s statistical number :</translation>
    </message>
    <message>
        <source> Поруке : </source>
        <translation> Messages : </translation>
    </message>
    <message>
        <source>Први ред :</source>
        <translation>First line :</translation>
    </message>
    <message>
        <source>Први ред </source>
        <translation>First line </translation>
    </message>
    <message>
        <source>Други ред :</source>
        <translation>Second line :</translation>
    </message>
    <message>
        <source>Други ред </source>
        <translation>Second line </translation>
    </message>
    <message>
        <source>Трећи ред :</source>
        <translation>Third line :</translation>
    </message>
    <message>
        <source>Трећи ред </source>
        <translation>Third line </translation>
    </message>
    <message>
        <source>Четврти ред :</source>
        <translation>Fourth line :</translation>
    </message>
    <message>
        <source>Четврти ред </source>
        <translation>Fourth line </translation>
    </message>
    <message>
        <source> Пореске стопе : </source>
        <translation> Tax rates : </translation>
    </message>
    <message>
        <source>Датум промене :</source>
        <translation>Date of change :</translation>
    </message>
    <message>
        <source>Време промене :</source>
        <translation>Time of change :</translation>
    </message>
    <message>
        <source>Разломци</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>П. Ст.</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source> Одељења : </source>
        <translation> Departments : </translation>
    </message>
    <message>
        <source>Назив одељења :</source>
        <translation>Department name :</translation>
    </message>
    <message>
        <source>Бр</source>
        <translation>No.</translation>
    </message>
    <message>
        <source> Артикли : </source>
        <translation> Articles : </translation>
    </message>
    <message>
        <source>Назив артикла :</source>
        <translation>Article name :</translation>
    </message>
    <message>
        <source>Бар-код :</source>
        <translation>Bar code :</translation>
    </message>
    <message>
        <source>Од.</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Цена :</source>
        <translation>Price :</translation>
    </message>
    <message>
        <source>динара</source>
        <translation>dinars</translation>
    </message>
    <message>
        <source>Исправка</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Снимање у фаjл</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>Читање из фаjла</source>
        <translation>Load from file</translation>
    </message>
    <message>
        <source> Касири : </source>
        <translation> Cashiers : </translation>
    </message>
    <message>
        <source>Име/презиме касира :</source>
        <translation>Cashier&apos;s name and surname :</translation>
    </message>
    <message>
        <source>Лозинке (од 4 до 8 знакова &quot;0&quot;-&quot;9&quot;):</source>
        <translation>Passwords (4 to 8 characters &quot;0&quot;-&quot;9&quot;):</translation>
    </message>
    <message>
        <source>Касира</source>
        <translation>Cashier</translation>
    </message>
    <message>
        <source>Администратора</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Сервисна</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Прикажи лозинке</source>
        <translation>Show passwords</translation>
    </message>
    <message>
        <source> Валуте : </source>
        <translation> Currencies : </translation>
    </message>
    <message>
        <source> Назив валуте :</source>
        <translation> Currency name :</translation>
    </message>
    <message>
        <source> Курс :</source>
        <translation> Exchange rate :</translation>
    </message>
    <message>
        <source>Графички лого трговца (ЦБ 96x48)</source>
        <translation>Merchant&apos;s graphic logo (BW 96x48)</translation>
    </message>
    <message>
        <source>Учитавање лога са фаjла</source>
        <translation>Load logo from file</translation>
    </message>
    <message>
        <source>Штампање графичког лога?</source>
        <translation>Print the graphic logo?</translation>
    </message>
    <message>
        <source>Подешавање времена и датума : </source>
        <translation>Time and date setting : </translation>
    </message>
    <message>
        <source>Artikli</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Articles File (*.CSV)</source>
        <translation>Articles File (*.CSV)</translation>
    </message>
    <message>
        <source>Sifra</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Naziv</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Barkod</source>
        <translation>Bar code</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Stopa</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Izvestaj Artikli</source>
        <translation>Article report</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <translation>All (%1)</translation>
    </message>
    <message>
        <source>Pretraživanje</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>BarKod</source>
        <translation>Bar code</translation>
    </message>
</context>
<context>
    <name>field</name>
    <message>
        <source>Одељење %1</source>
        <translation>Department %1</translation>
    </message>
    <message>
        <source>Артикал %1</source>
        <translation>Article %1</translation>
    </message>
    <message>
        <source>Касир %1</source>
        <translation>Cashier %1</translation>
    </message>
    <message>
        <source>Валута %1</source>
        <translation>Currency %1</translation>
    </message>
    <message>
        <source>Лого, ред %1</source>
        <translation>Logo, row %1</translation>
    </message>
    <message>
        <source>назив</source>
        <translation>name</translation>
    </message>
    <message>
        <source>цена</source>
        <translation>price</translation>
    </message>
    <message>
        <source>пореска група</source>
        <translation>tax group</translation>
    </message>
    <message>
        <source>бар-код</source>
        <translation>bar code</translation>
    </message>
    <message>
        <source>одељење</source>
        <translation>department</translation>
    </message>
    <message>
        <source>лозинка</source>
        <translation>password</translation>
    </message>
    <message>
        <source>курс</source>
        <translation>exchange rate</translation>
    </message>
    <message>
        <source>штампа се</source>
        <translation>printed</translation>
    </message>
    <message>
        <source>Лозинка администратора</source>
        <translation>Administrator&apos;s password</translation>
    </message>
    <message>
        <source>Сервисна лозинка</source>
        <translation>Service password</translation>
    </message>
    <message>
        <source>Модел касе</source>
        <translation>Register model</translation>
    </message>
    <message>
        <source>Фискализована</source>
        <translation>Fiscalized</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>не</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Резултат профила</source>
        <translation>Profile result</translation>
    </message>
    <message>
        <source>Табела артикала</source>
        <translation>Article table</translation>
    </message>
    <message>
        <source>Табела пореских стопа</source>
        <translation>Tax rate table</translation>
    </message>
    <message>
        <source>Штампање</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>logo</name>
    <message>
        <source>Слика %1x%2 jе већа од 96x48: узет jе њен горњи леви део.</source>
        <translation>The picture %1x%2 is larger than 96x48: its top left part was taken.</translation>
    </message>
    <message>
        <source>Слика %1x%2 jе мања од 96x48: где нема слике, лого jе црн.</source>
        <translation>The picture %1x%2 is smaller than 96x48: where there is no picture, the logo is black.</translation>
    </message>
    <message>
        <source>Слика %1x%2 ниjе 96x48: узет jе њен горњи леви део, а где нема слике, лого jе црн.</source>
        <translation>The picture %1x%2 is not 96x48: its top left part was taken, and where there is no picture, the logo is black.</translation>
    </message>
</context>
<context>
    <name>mark</name>
    <message>
        <source>✓ уписано</source>
        <translation>✓ written</translation>
    </message>
    <message>
        <source>%1 до %2 знакова</source>
        <translation>%1 to %2 characters</translation>
    </message>
    <message>
        <source>до %1 знакова</source>
        <translation>up to %1 characters</translation>
    </message>
    <message>
        <source>без знакова коjе каса не прима</source>
        <translation>without characters the register cannot take</translation>
    </message>
    <message>
        <source>%1 до %2 цифара</source>
        <translation>%1 to %2 digits</translation>
    </message>
    <message>
        <source>почиње са %1, %2 до %3 знакова</source>
        <translation>starts with %1, %2 to %3 characters</translation>
    </message>
    <message>
        <source>од %1 до %2</source>
        <translation>from %1 to %2</translation>
    </message>
    <message>
        <source>од %1 до %2, наjвише %3 децимале</source>
        <translation>from %1 to %2, at most %3 decimals</translation>
    </message>
    <message>
        <source>цео броj од %1 до %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>изаберите пореску групу</source>
        <translation>choose a tax group</translation>
    </message>
    <message>
        <source>jедно од слова %1</source>
        <translation>one of the letters %1</translation>
    </message>
    <message>
        <source>после %1</source>
        <translation>after %1</translation>
    </message>
    <message>
        <source>година од %1 до %2</source>
        <translation>a year from %1 to %2</translation>
    </message>
</context>
<context>
    <name>port</name>
    <message>
        <source>Ne mogu da otvorim com port (win error code: %1)</source>
        <translation>Cannot open the port (error code: %1)</translation>
    </message>
    <message>
        <source>SetCommState function failed (win error code: %1)</source>
        <translation>The port&apos;s settings could not be set (error code: %1)</translation>
    </message>
    <message>
        <source>WriteFile function failed (win error code: %1)</source>
        <translation>Writing to the port failed (error code: %1)</translation>
    </message>
    <message>
        <source>The device was removed or the line was closed</source>
        <translation>The device was removed or the line was closed</translation>
    </message>
</context>
<context>
    <name>profile</name>
    <message>
        <source>Подаци о каси</source>
        <translation>Register identity</translation>
    </message>
    <message>
        <source>Подаци о трговцу</source>
        <translation>Merchant data</translation>
    </message>
    <message>
        <source>Поруке</source>
        <translation>Receipt messages</translation>
    </message>
    <message>
        <source>Пореске стопе</source>
        <translation>Tax rates</translation>
    </message>
    <message>
        <source>Одељења</source>
        <translation>Departments</translation>
    </message>
    <message>
        <source>Артикли</source>
        <translation>Articles</translation>
    </message>
    <message>
        <source>Касири</source>
        <translation>Cashiers</translation>
    </message>
    <message>
        <source>Валуте</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <source>Лого</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Време и датум</source>
        <translation>Time and date</translation>
    </message>
    <message>
        <source>Фајл профила је превелик (највише %1 MiB).</source>
        <translation>The profile file is too large (at most %1 MiB).</translation>
    </message>
    <message>
        <source>Изабрани фајл није обичан фајл.</source>
        <translation>The file chosen is not a regular file.</translation>
    </message>
    <message>
        <source>Фајл профила није исправан UTF-8 текст.</source>
        <translation>The profile file is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>Фајл профила није исправан JSON (бајт %1: %2).</source>
        <translation>The profile file is not valid JSON (byte %1: %2).</translation>
    </message>
    <message>
        <source>Фајл није профил касе.</source>
        <translation>The file is not a register profile.</translation>
    </message>
    <message>
        <source>Профил није учитан. Кључ %1: %2.</source>
        <translation>Profile not read. Key %1: %2.</translation>
    </message>
    <message>
        <source>погрешан тип вредности, очекује се %1</source>
        <translation>wrong type of value, %1 expected</translation>
    </message>
    <message>
        <source>текст</source>
        <translation>text</translation>
    </message>
    <message>
        <source>текст или null</source>
        <translation>text or null</translation>
    </message>
    <message>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>цео број</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>објекат</source>
        <translation>object</translation>
    </message>
    <message>
        <source>објекат или null</source>
        <translation>object or null</translation>
    </message>
    <message>
        <source>низ</source>
        <translation>array</translation>
    </message>
    <message>
        <source>низ или null</source>
        <translation>array or null</translation>
    </message>
    <message>
        <source>непознат кључ</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>непознат кључ или област</source>
        <translation>unknown key or area</translation>
    </message>
    <message>
        <source>кључ се понавља</source>
        <translation>the key is given twice</translation>
    </message>
    <message>
        <source>недостаје</source>
        <translation>missing</translation>
    </message>
    <message>
        <source>област недостаје (null када није у профилу)</source>
        <translation>the area is missing (null when the profile does not hold it)</translation>
    </message>
    <message>
        <source>ово није профил касе</source>
        <translation>this is not a register profile</translation>
    </message>
    <message>
        <source>профил је верзије %1, а програм чита верзије до %2</source>
        <translation>the profile is of version %1, and this program reads versions up to %2</translation>
    </message>
    <message>
        <source>верзија мора бити цео број од 1 навише</source>
        <translation>the version must be a whole number from 1 up</translation>
    </message>
    <message>
        <source>непознат модел касе (&quot;Tarvel&quot; или &quot;Ordin&quot;)</source>
        <translation>unknown register model (&quot;Tarvel&quot; or &quot;Ordin&quot;)</translation>
    </message>
    <message>
        <source>текст је предугачак за поље (највише %1 знакова)</source>
        <translation>the text is too long for the field (at most %1 characters)</translation>
    </message>
    <message>
        <source>текст садржи знак који каса не може да прими</source>
        <translation>the text holds a character the register cannot take</translation>
    </message>
    <message>
        <source>дозвољене су само цифре, највише %1</source>
        <translation>only digits are allowed, at most %1</translation>
    </message>
    <message>
        <source>очекује се број с тачком, на пример &quot;12.5&quot;</source>
        <translation>a number with a point expected, such as &quot;12.5&quot;</translation>
    </message>
    <message>
        <source>вредност коју каса не може да прими</source>
        <translation>a value the register cannot take</translation>
    </message>
    <message>
        <source>непозната пореска група</source>
        <translation>unknown tax group</translation>
    </message>
    <message>
        <source>очекује се %1 ставки, а има их %2</source>
        <translation>%1 items expected, and there are %2</translation>
    </message>
    <message>
        <source>редни број мора бити %1</source>
        <translation>the number must be %1</translation>
    </message>
    <message>
        <source>очекује се датум и време у облику %1</source>
        <translation>a date and time expected in the form %1</translation>
    </message>
    <message>
        <source>ред лога мора имати %1 знакова, а има их %2</source>
        <translation>a logo row must have %1 marks, and it has %2</translation>
    </message>
    <message>
        <source>ред лога сме да садржи само &quot;#&quot; (црно) и &quot;.&quot; (бело)</source>
        <translation>a logo row may hold only &quot;#&quot; (black) and &quot;.&quot; (white)</translation>
    </message>
    <message>
        <source>нема података</source>
        <translation>no data</translation>
    </message>
    <message>
        <source>Прво прочитајте податке о каси.</source>
        <translation>Read the register identity first.</translation>
    </message>
    <message>
        <source>Каса је у ограниченом сервисном режиму: профил се не уписује.</source>
        <translation>The register is in limited service mode: the profile is not written.</translation>
    </message>
    <message>
        <source>Каса је заузета другом операцијом.</source>
        <translation>The register is busy with another operation.</translation>
    </message>
    <message>
        <source>Профил је прочитан са друге касе (%1, серијски број %2), а прикључена је каса %3, серијски број %4. Да ли ипак желите да упишете профил у ову касу?</source>
        <translation>The profile was read from another register (%1, serial number %2), and the register connected is %3, serial number %4. Write the profile into this register anyway?</translation>
    </message>
    <message>
        <source>Упис профила није потврђен.</source>
        <translation>Writing the profile was not confirmed.</translation>
    </message>
    <message>
        <source>Пореске стопе у профилу разликују се од стопа у каси:
%3
Каса бележи сваку промену пореских стопа и дозвољава их 30 током свог века. %1 Заједно са стопама уписује се и подешавање децимала (%2). Да ли желите да упишете пореске стопе из профила?</source>
        <translation>The tax rates in the profile differ from the register&apos;s:
%3
The register records every change of its tax rates and allows 30 in its life. %1 The decimals setting is written with the rates (%2). Write the tax rates from the profile?</translation>
    </message>
    <message>
        <source>%1: у каси %2, у профилу %3</source>
        <translation>%1: %2 in the register, %3 in the profile</translation>
    </message>
    <message>
        <source>Упиши</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Не уписуј</source>
        <translation>Don&apos;t write</translation>
    </message>
    <message>
        <source>цене са децималама</source>
        <translation>prices with decimals</translation>
    </message>
    <message>
        <source>цене без децимала</source>
        <translation>prices without decimals</translation>
    </message>
    <message>
        <source>Упис пореских стопа није потврђен.</source>
        <translation>Writing the tax rates was not confirmed.</translation>
    </message>
    <message>
        <source>Каса не дозвољава више промена пореских стопа.</source>
        <translation>The register allows no more changes of its tax rates.</translation>
    </message>
    <message>
        <source>Профил не садржи ову област.</source>
        <translation>The profile does not hold this area.</translation>
    </message>
    <message>
        <source>Подаци о каси и фискализацији се никад не уписују.</source>
        <translation>The register identity and fiscalization are never written.</translation>
    </message>
    <message>
        <source>Време из профила се не уписује.</source>
        <translation>The time in the profile is not written.</translation>
    </message>
    <message>
        <source>Упис је прекинут пре ове области.</source>
        <translation>The write stopped before this area.</translation>
    </message>
    <message>
        <source>Област „%1“: %2</source>
        <translation>Area &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Лозинка администратора: 4 до 8 цифара</source>
        <translation>Administrator&apos;s password: 4 to 8 digits</translation>
    </message>
    <message>
        <source>Сервисна лозинка: 4 до 8 цифара</source>
        <translation>Service password: 4 to 8 digits</translation>
    </message>
    <message>
        <source>Касир %1: лозинка, 4 до 8 цифара</source>
        <translation>Cashier %1: password, 4 to 8 digits</translation>
    </message>
    <message>
        <source>Касир %1: име, најмање 2 знака</source>
        <translation>Cashier %1: name, at least 2 characters</translation>
    </message>
    <message>
        <source>Операција је прекинута.</source>
        <translation>The operation was stopped.</translation>
    </message>
    <message>
        <source>Веза са касом је прекинута.</source>
        <translation>The line to the register was lost.</translation>
    </message>
    <message>
        <source>Профил касе</source>
        <translation>Register profile</translation>
    </message>
    <message>
        <source>Са лозинкама</source>
        <translation>With passwords</translation>
    </message>
    <message>
        <source>Сат касе на време рачунара</source>
        <translation>Register clock to PC time</translation>
    </message>
    <message>
        <source>Снимање профила у фаjл</source>
        <translation>Save profile to file</translation>
    </message>
    <message>
        <source>Поређење са профилом</source>
        <translation>Compare with profile</translation>
    </message>
    <message>
        <source>Унос профила у касу</source>
        <translation>Write profile to register</translation>
    </message>
    <message>
        <source>Профил касе (*.json)</source>
        <translation>Register profile (*.json)</translation>
    </message>
    <message>
        <source>Област</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Поље</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>У фаjлу</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>У каси</source>
        <translation>In the register</translation>
    </message>
    <message>
        <source>Профил jе снимљен у фаjл %1.</source>
        <translation>The profile was saved to the file %1.</translation>
    </message>
    <message>
        <source>Профил jе снимљен у фаjл %1. Фаjл садржи лозинке: чуваjте га од других.</source>
        <translation>The profile was saved to the file %1. The file holds passwords: keep it from others.</translation>
    </message>
    <message>
        <source>Профил ниjе снимљен. %1</source>
        <translation>Profile not saved. %1</translation>
    </message>
    <message>
        <source>Каса одговара профилу.</source>
        <translation>The register matches the profile.</translation>
    </message>
    <message>
        <source>Поређење ниjе завршено. %1</source>
        <translation>Comparison not finished. %1</translation>
    </message>
    <message>
        <source>Профил ниjе уписан. %1</source>
        <translation>Profile not written. %1</translation>
    </message>
    <message>
        <source>Подаци о каси (само за увид)</source>
        <translation>Register identity (view only)</translation>
    </message>
    <message>
        <source>Уписано и проверено.</source>
        <translation>Written and verified.</translation>
    </message>
    <message>
        <source>Уписано, али се разликуjе од профила:</source>
        <translation>Written, but it differs from the profile:</translation>
    </message>
    <message>
        <source>Уписано, ниjе проверено.</source>
        <translation>Written, not verified.</translation>
    </message>
    <message>
        <source>Ниjе уписано. %1</source>
        <translation>Not written. %1</translation>
    </message>
    <message>
        <source>Већ jе као у профилу, ниjе уписано.</source>
        <translation>Already as in the profile, not written.</translation>
    </message>
    <message>
        <source>Делимично уписано. %1</source>
        <translation>Partly written. %1</translation>
    </message>
</context>
<context>
    <name>text</name>
    <message>
        <source>Затвори порт</source>
        <translation>Close port</translation>
    </message>
    <message>
        <source>Отвори порт</source>
        <translation>Open port</translation>
    </message>
    <message>
        <source>Нема одзива са комуникационог порта. Молимо, проверите прикључке</source>
        <translation>No response from the communication port. Please check the connections.</translation>
    </message>
    <message>
        <source>Приступ сервисном режиму</source>
        <translation>Enter service mode</translation>
    </message>
    <message>
        <source>Пажња!!! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>Грешка !!! </source>
        <translation>Error! </translation>
    </message>
    <message>
        <source>Можете само једном да упишете податке о пореском обавезнику. Да ли заиста желите уписати ове податке у касу?</source>
        <translation>The taxpayer data can be written only once. Do you really want to write these data into the register?</translation>
    </message>
    <message>
        <source>Каса jе у сервисном режиму...</source>
        <translation>The register is in service mode...</translation>
    </message>
    <message>
        <source>Подаци су успешно уписани!...</source>
        <translation>The data were written.</translation>
    </message>
    <message>
        <source>Каса ниjе у сервисном режиму.</source>
        <translation>The register is not in service mode.</translation>
    </message>
    <message>
        <source>Унос параметара у касу. Молимо, сачекаjте...</source>
        <translation>Writing the parameters into the register. Please wait...</translation>
    </message>
    <message>
        <source>Излаз из сервисног режима</source>
        <translation>Leave service mode</translation>
    </message>
    <message>
        <source>Информација !!!</source>
        <translation>Information!</translation>
    </message>
    <message>
        <source>Грешка у подацима. Унос отказан!</source>
        <translation>Error in the data. Write cancelled!</translation>
    </message>
    <message>
        <source>Грешка у подацима</source>
        <translation>Error in the data.</translation>
    </message>
    <message>
        <source> пута!!!</source>
        <translation> more times.</translation>
    </message>
    <message>
        <source>Покушаjте поново !!!</source>
        <translation>Service mode refused. Try again!</translation>
    </message>
    <message>
        <source>Можете да промените пореске стопе jош </source>
        <translation>The tax rates can be changed </translation>
    </message>
    <message>
        <source>Каса није нулирана. Уредите дневни извештај. Ограничена функционалност!</source>
        <translation>The register is not zeroed. Print the daily report. Limited functions!</translation>
    </message>
    <message>
        <source>Овај програм није предвиђен за прикључен модел касе!!!</source>
        <translation>This program is not meant for the connected register model!</translation>
    </message>
    <message>
        <source>Каса чита. Молимо, сачекаjте...</source>
        <translation>The register is reading. Please wait...</translation>
    </message>
    <message>
        <source>Порт %1: нема права приступа. Корисник мора бити у групи dialout: sudo usermod -aG dialout $USER, па се поново приjавите.</source>
        <translation>Port %1: no access. The user must be in the group dialout: sudo usermod -aG dialout $USER, then log in again.</translation>
    </message>
    <message>
        <source>Порт %1 jе заузет: држи га други програм.</source>
        <translation>Port %1 is busy: another program holds it.</translation>
    </message>
    <message>
        <source>Порт %1 не постоjи.</source>
        <translation>Port %1 does not exist.</translation>
    </message>
    <message>
        <source>Не могу да отворим порт %1.</source>
        <translation>Cannot open port %1.</translation>
    </message>
    <message>
        <source>У РЕДУ</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ОТКАЗ</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Прекини</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Пронађи</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Тражи</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Симулирана каса, за пробу програма</source>
        <translation>Simulated register, for trying the tool</translation>
    </message>
    <message>
        <source>Унесите податак за претраживање!!!</source>
        <translation>Enter what to search for!</translation>
    </message>
    <message>
        <source>Пронађен артикал</source>
        <translation>Article found</translation>
    </message>
    <message>
        <source>Артикал није пронађен</source>
        <translation>Article not found</translation>
    </message>
</context>
</TS>
