#pragma once
#include <QString>

// Every text the tool shows, exactly as the register's users know it.
// Several Cyrillic words carry a Latin "j"; several texts end in blanks.
namespace orvo::text {

// Run-time messages, titles and captions that change.
inline const QString ClosePort = QStringLiteral("Затвори порт");
inline const QString OpenPort = QStringLiteral("Отвори порт");
inline const QString NoResponse = QStringLiteral("Нема одзива са комуникационог порта. Молимо, проверите прикључке");
inline const QString EnterServiceMode = QStringLiteral("Приступ сервисном режиму");
inline const QString TitleAttention = QStringLiteral("Пажња!!! ");
inline const QString TitleError = QStringLiteral("Грешка !!! ");
inline const QString FiscalizeQuestion = QStringLiteral("Можете само једном да упишете податке о пореском обавезнику. Да ли заиста желите уписати ове податке у касу?");
inline const QString InServiceMode = QStringLiteral("Каса jе у сервисном режиму...");
inline const QString WrittenOk = QStringLiteral("Подаци су успешно уписани!...");
inline const QString NotInServiceMode = QStringLiteral("Каса ниjе у сервисном режиму.");
inline const QString Writing = QStringLiteral("Унос параметара у касу. Молимо, сачекаjте...");
inline const QString LeaveServiceMode = QStringLiteral("Излаз из сервисног режима");
inline const QString TitleInformation = QStringLiteral("Информација !!!");
inline const QString DataErrorCancelled = QStringLiteral("Грешка у подацима. Унос отказан!");
inline const QString DataError = QStringLiteral("Грешка у подацима");
inline const QString TimesSuffix = QStringLiteral(" пута!!!");
inline const QString TryAgain = QStringLiteral("Покушаjте поново !!!");
inline const QString TaxChangesPrefix = QStringLiteral("Можете да промените пореске стопе jош ");
inline const QString NotZeroed = QStringLiteral("Каса није нулирана. Уредите дневни извештај. Ограничена функционалност!");
inline const QString WrongModel = QStringLiteral("Овај програм није предвиђен за прикључен модел касе!!!");
inline const QString Reading = QStringLiteral("Каса чита. Молимо, сачекаjте...");
// The status line beside the could-not-open message; %1 is the device. What
// went wrong and with which device come first: the line shows about 50
// characters, and its tool tip the whole text.
inline const QString PortNoAccess = QStringLiteral("Порт %1: нема права приступа. Корисник мора бити у групи dialout: sudo usermod -aG dialout $USER, па се поново приjавите.");
inline const QString PortBusy = QStringLiteral("Порт %1 jе заузет: држи га други програм.");
inline const QString PortMissing = QStringLiteral("Порт %1 не постоjи.");
inline const QString PortNotOpened = QStringLiteral("Не могу да отворим порт %1.");

// Captions set once at start-up.
namespace caption {
inline const QString Title = QStringLiteral("Параметризација касе \"Тарвел\"/\"Ордин\" - вер.3.3 - Нордис 2003");
inline const QString Receive = QStringLiteral("Примање података");
inline const QString Transmit = QStringLiteral("Слање података");
inline const QString ComPortLabel = QStringLiteral("Комуникациони порт :");
inline const QString BarcodePortLabel = QStringLiteral("Порт Баркод читача:");
inline const QString Page1 = QStringLiteral("Подаци о трговцу,пореске стопе:");
inline const QString Page2 = QStringLiteral("Одељења, артикли :");
inline const QString Page3 = QStringLiteral("Касири, лого:");
inline const QString ReadButton = QStringLiteral("Читање из касе");
inline const QString WriteButton = QStringLiteral("Унос у касу");
inline const QString Exit = QStringLiteral("Излаз");
inline const QString RegisterSerial = QStringLiteral("Сериjски броj касе:");
inline const QString FmSerial = QStringLiteral("Сериjски броj ФМ:");
inline const QString Commissioning = QStringLiteral("Увођење у експлоатациjу : ");
inline const QString TaxNumber = QStringLiteral("Порески броj трговца (ПИБ):");
inline const QString Date = QStringLiteral("Датум :");
inline const QString Time = QStringLiteral("Време :");
inline const QString MerchantName = QStringLiteral("Назив трговца :");
inline const QString PremisesName = QStringLiteral("Назив обjекта :");
inline const QString MerchantAddress = QStringLiteral("Адреса трговца :");
inline const QString MerchantPhone = QStringLiteral("Броj телефона трговца :");
inline const QString MerchantStatNo = QStringLiteral("Статистички броj трговца :");
inline const QString Messages = QStringLiteral(" Поруке : ");
inline const QString Line1 = QStringLiteral("Први ред :");
inline const QString Line1Check = QStringLiteral("Први ред ");
inline const QString Line2 = QStringLiteral("Други ред :");
inline const QString Line2Check = QStringLiteral("Други ред ");
inline const QString Line3 = QStringLiteral("Трећи ред :");
inline const QString Line3Check = QStringLiteral("Трећи ред ");
inline const QString Line4 = QStringLiteral("Четврти ред :");
inline const QString Line4Check = QStringLiteral("Четврти ред ");
inline const QString TaxRates = QStringLiteral(" Пореске стопе : ");
inline const QString ChangeDate = QStringLiteral("Датум промене :");
inline const QString ChangeTime = QStringLiteral("Време промене :");
inline const QString Fractions = QStringLiteral("Разломци");
inline const QString TaxRateShort = QStringLiteral("П. Ст.");
inline const QString Departments = QStringLiteral(" Одељења : ");
inline const QString DepartmentName = QStringLiteral("Назив одељења :");
inline const QString NumberShort = QStringLiteral("Бр");
// Row labels of departments 0 to 9.
inline const QString DepartmentRow[10] = {
    QStringLiteral(" 0. "), QStringLiteral(" 1."), QStringLiteral(" 2."), QStringLiteral(" 3."),
    QStringLiteral(" 4."),  QStringLiteral(" 5."), QStringLiteral(" 6."), QStringLiteral(" 7."),
    QStringLiteral(" 8."),  QStringLiteral(" 9.")};
inline const QString Articles = QStringLiteral(" Артикли : ");
inline const QString ArticleName = QStringLiteral("Назив артикла :");
inline const QString Barcode = QStringLiteral("Бар-код :");
inline const QString DepartmentShort = QStringLiteral("Од.");
inline const QString Price = QStringLiteral("Цена :");
inline const QString Dinars = QStringLiteral("динара");
inline const QString Correction = QStringLiteral("Исправка");
inline const QString SaveToFile = QStringLiteral("Снимање у фаjл");
inline const QString LoadFromFile = QStringLiteral("Читање из фаjла");
inline const QString Cashiers = QStringLiteral(" Касири : ");
inline const QString CashierName = QStringLiteral("Име/презиме касира :");
inline const QString Passwords = QStringLiteral("Лозинке (од 4 до 8 знакова \"0\"-\"9\"):");
inline const QString CashierPw = QStringLiteral("Касира");
inline const QString AdminPw = QStringLiteral("Администратора");
inline const QString ServicePw = QStringLiteral("Сервисна");
// Row labels of the sixteen cashiers, and the one switch that shows the
// passwords, which are hidden otherwise.
inline const QString CashierRows[16] = {
    QStringLiteral(" 1. "), QStringLiteral(" 2."), QStringLiteral(" 3."), QStringLiteral(" 4."),
    QStringLiteral(" 5."),  QStringLiteral(" 6."), QStringLiteral(" 7."), QStringLiteral(" 8."),
    QStringLiteral(" 9."),  QStringLiteral("10."), QStringLiteral("11."), QStringLiteral("12."),
    QStringLiteral("13."),  QStringLiteral("14."), QStringLiteral("15."), QStringLiteral("16.")};
inline const QString ShowPasswords = QStringLiteral("Прикажи лозинке");
inline const QString Currencies = QStringLiteral(" Валуте : ");
inline const QString CurrencyName = QStringLiteral(" Назив валуте :");
inline const QString CurrencyRate = QStringLiteral(" Курс :");
inline const QString CurrencyRows[3] = {QStringLiteral("1. "), QStringLiteral("2. "), QStringLiteral("3. ")};
inline const QString Logo = QStringLiteral("Графички лого трговца (ЦБ 96x48)");
inline const QString LoadLogo = QStringLiteral("Учитавање лога са фаjла");
inline const QString PrintLogo = QStringLiteral("Штампање графичког лога?");
inline const QString ClockGroup = QStringLiteral("Подешавање времена и датума : ");
}  // namespace caption

// A field by the window's name where it has no caption of its own (a row
// of a list, a column of a grid), for the profile's table and for a screen
// reader: Row.arg(Department.arg(3), Name) is "Одељење 3, назив".
namespace field {
inline const QString Row = QStringLiteral("%1, %2");
inline const QString Department = QStringLiteral("Одељење %1");
inline const QString Article = QStringLiteral("Артикал %1");
inline const QString Cashier = QStringLiteral("Касир %1");
inline const QString Currency = QStringLiteral("Валута %1");
inline const QString LogoRow = QStringLiteral("Лого, ред %1");
inline const QString TaxRate = QStringLiteral("%1 %2");  // "П. Ст. Г"
inline const QString Name = QStringLiteral("назив");
inline const QString Price = QStringLiteral("цена");
inline const QString TaxGroup = QStringLiteral("пореска група");
inline const QString Barcode = QStringLiteral("бар-код");
inline const QString DepartmentOf = QStringLiteral("одељење");
inline const QString Password = QStringLiteral("лозинка");
inline const QString Rate = QStringLiteral("курс");
inline const QString Printed = QStringLiteral("штампа се");
inline const QString AdminPassword = QStringLiteral("Лозинка администратора");
inline const QString ServicePassword = QStringLiteral("Сервисна лозинка");
inline const QString Model = QStringLiteral("Модел касе");
inline const QString Fiscalized = QStringLiteral("Фискализована");
inline const QString Yes = QStringLiteral("да");
inline const QString No = QStringLiteral("не");
// A button whose caption others share, with its area: "Читање из касе, Поруке".
inline const QString ButtonOf = QStringLiteral("%1, %2");
inline const QString ProfileTable = QStringLiteral("Резултат профила");
inline const QString ArticleGrid = QStringLiteral("Табела артикала");
inline const QString TaxRateGrid = QStringLiteral("Табела пореских стопа");
inline const QString Print = QStringLiteral("Штампање");
}  // namespace field

// What a field refused by a write must hold, in its tool tip, and the sign
// that a write went through.
namespace mark {
inline const QString Written = QStringLiteral("✓ уписано");
inline const QString Chars = QStringLiteral("%1 до %2 знакова");
inline const QString UpToChars = QStringLiteral("до %1 знакова");
inline const QString NoStrangeChars = QStringLiteral("без знакова коjе каса не прима");
inline const QString Digits = QStringLiteral("%1 до %2 цифара");
inline const QString TaxNumber = QStringLiteral("почиње са %1, %2 до %3 знакова");
inline const QString Range = QStringLiteral("од %1 до %2");
inline const QString RangeDecimals = QStringLiteral("од %1 до %2, наjвише %3 децимале");
inline const QString WholeRange = QStringLiteral("цео броj од %1 до %2");
inline const QString TaxGroup = QStringLiteral("изаберите пореску групу");
inline const QString TaxLetter = QStringLiteral("jедно од слова %1");
inline const QString After = QStringLiteral("после %1");
inline const QString Years = QStringLiteral("година од %1 до %2");
inline const QString And = QStringLiteral(", ");
}  // namespace mark

// The status line after loading a logo picture that is not 96x48; %1 and
// %2 are its width and height.
namespace logo {
inline const QString LargerPicture = QStringLiteral("Слика %1x%2 jе већа од 96x48: узет jе њен горњи леви део.");
inline const QString SmallerPicture = QStringLiteral("Слика %1x%2 jе мања од 96x48: где нема слике, лого jе црн.");
inline const QString OtherPicture =
    QStringLiteral("Слика %1x%2 ниjе 96x48: узет jе њен горњи леви део, а где нема слике, лого jе црн.");
}  // namespace logo

// The register profile file: area names and the reasons a file is refused.
// A refusal names the key as the file spells it: KeyFault.arg(key, reason).
namespace profile {
inline const QString AreaIdentity = QStringLiteral("Подаци о каси");
inline const QString AreaMerchant = QStringLiteral("Подаци о трговцу");
inline const QString AreaMessages = QStringLiteral("Поруке");
inline const QString AreaTaxRates = QStringLiteral("Пореске стопе");
inline const QString AreaDepartments = QStringLiteral("Одељења");
inline const QString AreaArticles = QStringLiteral("Артикли");
inline const QString AreaCashiers = QStringLiteral("Касири");
inline const QString AreaCurrencies = QStringLiteral("Валуте");
inline const QString AreaLogo = QStringLiteral("Лого");
inline const QString AreaClock = QStringLiteral("Време и датум");

inline const QString FileTooLarge = QStringLiteral("Фајл профила је превелик (највише %1 MiB).");
inline const QString NotRegularFile = QStringLiteral("Изабрани фајл није обичан фајл.");
inline const QString NotUtf8 = QStringLiteral("Фајл профила није исправан UTF-8 текст.");
inline const QString NotJson = QStringLiteral("Фајл профила није исправан JSON (бајт %1: %2).");
inline const QString NotProfile = QStringLiteral("Фајл није профил касе.");
inline const QString KeyFault = QStringLiteral("Профил није учитан. Кључ %1: %2.");

inline const QString WrongType = QStringLiteral("погрешан тип вредности, очекује се %1");
inline const QString TypeText = QStringLiteral("текст");
inline const QString TypeTextOrNull = QStringLiteral("текст или null");
inline const QString TypeBool = QStringLiteral("true или false");
inline const QString TypeInteger = QStringLiteral("цео број");
inline const QString TypeObject = QStringLiteral("објекат");
inline const QString TypeObjectOrNull = QStringLiteral("објекат или null");
inline const QString TypeArray = QStringLiteral("низ");
inline const QString TypeArrayOrNull = QStringLiteral("низ или null");
inline const QString UnknownKey = QStringLiteral("непознат кључ");
inline const QString UnknownKeyOrArea = QStringLiteral("непознат кључ или област");
inline const QString DuplicateKey = QStringLiteral("кључ се понавља");
inline const QString MissingKey = QStringLiteral("недостаје");
inline const QString MissingArea = QStringLiteral("област недостаје (null када није у профилу)");
inline const QString NotThisFormat = QStringLiteral("ово није профил касе");
inline const QString NewerVersion = QStringLiteral("профил је верзије %1, а програм чита верзије до %2");
inline const QString BadVersion = QStringLiteral("верзија мора бити цео број од 1 навише");
inline const QString UnknownModel = QStringLiteral("непознат модел касе (\"Tarvel\" или \"Ordin\")");
inline const QString TooLong = QStringLiteral("текст је предугачак за поље (највише %1 знакова)");
inline const QString BadCharacter = QStringLiteral("текст садржи знак који каса не може да прими");
inline const QString DigitsOnly = QStringLiteral("дозвољене су само цифре, највише %1");
inline const QString NotDecimal = QStringLiteral("очекује се број с тачком, на пример \"12.5\"");
inline const QString OutOfRange = QStringLiteral("вредност коју каса не може да прими");
inline const QString NotTaxLetter = QStringLiteral("непозната пореска група");
inline const QString WrongCount = QStringLiteral("очекује се %1 ставки, а има их %2");
inline const QString WrongNumber = QStringLiteral("редни број мора бити %1");
inline const QString BadMoment = QStringLiteral("очекује се датум и време у облику %1");
inline const QString LogoRowWidth = QStringLiteral("ред лога мора имати %1 знакова, а има их %2");
inline const QString LogoRowMarks = QStringLiteral("ред лога сме да садржи само \"#\" (црно) и \".\" (бело)");

// The compare's value for an area one side does not hold.
inline const QString AreaAbsent = QStringLiteral("нема података");

// A backup, compare or restore run.
inline const QString RunIdentityFirst = QStringLiteral("Прво прочитајте податке о каси.");
inline const QString RunLimited = QStringLiteral("Каса је у ограниченом сервисном режиму: профил се не уписује.");
inline const QString RunBusy = QStringLiteral("Каса је заузета другом операцијом.");
inline const QString RunOtherRegister = QStringLiteral("Профил је прочитан са друге касе (%1, серијски број %2), а прикључена је каса %3, серијски број %4. Да ли ипак желите да упишете профил у ову касу?");
inline const QString RunNotConfirmed = QStringLiteral("Упис профила није потврђен.");
inline const QString RunTaxQuestion = QStringLiteral("Пореске стопе у профилу разликују се од стопа у каси:\n%3\nКаса бележи сваку промену пореских стопа и дозвољава их 30 током свог века. %1 Заједно са стопама уписује се и подешавање децимала (%2). Да ли желите да упишете пореске стопе из профила?");
// One rate that differs, in the tax-rate question: the letter, the
// register's rate and the file's; the decimals setting the same way.
inline const QString RunTaxRateLine = QStringLiteral("%1: у каси %2, у профилу %3");
// The buttons of the two questions of a restore.
inline const QString RunWrite = QStringLiteral("Упиши");
inline const QString RunDontWrite = QStringLiteral("Не уписуј");
inline const QString RunWithFractions = QStringLiteral("цене са децималама");
inline const QString RunWithoutFractions = QStringLiteral("цене без децимала");
inline const QString RunTaxDeclined = QStringLiteral("Упис пореских стопа није потврђен.");
inline const QString RunTaxNoneLeft = QStringLiteral("Каса не дозвољава више промена пореских стопа.");
inline const QString RunNotInFile = QStringLiteral("Профил не садржи ову област.");
inline const QString RunNeverWritten = QStringLiteral("Подаци о каси и фискализацији се никад не уписују.");
inline const QString RunClockNotFromFile = QStringLiteral("Време из профила се не уписује.");
inline const QString RunStopped = QStringLiteral("Упис је прекинут пре ове области.");
inline const QString RunAreaFailed = QStringLiteral("Област „%1“: %2");
// A cashier list the register's write would refuse, by its first value at fault.
inline const QString RunAdminPassword = QStringLiteral("Лозинка администратора: 4 до 8 цифара");
inline const QString RunServicePassword = QStringLiteral("Сервисна лозинка: 4 до 8 цифара");
inline const QString RunCashierPassword = QStringLiteral("Касир %1: лозинка, 4 до 8 цифара");
inline const QString RunCashierName = QStringLiteral("Касир %1: име, најмање 2 знака");
// Why an area's exchange ended where the exchange gives no text of its own.
inline const QString RunCancelled = QStringLiteral("Операција је прекинута.");
inline const QString RunLineLost = QStringLiteral("Веза са касом је прекинута.");

// The profile page of the window.
inline const QString PageButton = QStringLiteral("Профил касе");
inline const QString PagePasswords = QStringLiteral("Са лозинкама");
inline const QString PageClockNow = QStringLiteral("Сат касе на време рачунара");
inline const QString PageBackup = QStringLiteral("Снимање профила у фаjл");
inline const QString PageCompare = QStringLiteral("Поређење са профилом");
inline const QString PageRestore = QStringLiteral("Унос профила у касу");
// The file type the profile's file dialogs offer.
inline const QString FileType = QStringLiteral("Профил касе (*.json)");
inline const QString ColumnArea = QStringLiteral("Област");
inline const QString ColumnField = QStringLiteral("Поље");
inline const QString ColumnInFile = QStringLiteral("У фаjлу");
inline const QString ColumnInRegister = QStringLiteral("У каси");
inline const QString Progress = QStringLiteral("%1 / %2  %3");
inline const QString ProgressArticles = QStringLiteral("%1 / %2  %3 (%4)");
inline const QString Saved = QStringLiteral("Профил jе снимљен у фаjл %1.");
inline const QString SavedWithPasswords = QStringLiteral("Профил jе снимљен у фаjл %1. Фаjл садржи лозинке: чуваjте га од других.");
inline const QString NotSaved = QStringLiteral("Профил ниjе снимљен. %1");
inline const QString Matches = QStringLiteral("Каса одговара профилу.");
inline const QString NotCompared = QStringLiteral("Поређење ниjе завршено. %1");
inline const QString NotRestored = QStringLiteral("Профил ниjе уписан. %1");
inline const QString OtherIdentity = QStringLiteral("Подаци о каси (само за увид)");
inline const QString Verified = QStringLiteral("Уписано и проверено.");
inline const QString Differs = QStringLiteral("Уписано, али се разликуjе од профила:");
inline const QString WrittenUnchecked = QStringLiteral("Уписано, ниjе проверено.");
inline const QString NotWritten = QStringLiteral("Ниjе уписано. %1");
inline const QString AlreadySo = QStringLiteral("Већ jе као у профилу, ниjе уписано.");
inline const QString PartlyWritten = QStringLiteral("Делимично уписано. %1");
}  // namespace profile

// Fixed texts of single controls.
inline const QString Ok = QStringLiteral("У РЕДУ");
inline const QString Cancel = QStringLiteral("ОТКАЗ");
inline const QString Interrupt = QStringLiteral("Прекини");
inline const QString Find = QStringLiteral("Пронађи");
inline const QString Search = QStringLiteral("Тражи");
inline const QString ApplicationTitle = QStringLiteral("Orvo");

}  // namespace orvo::text
