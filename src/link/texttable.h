/*
 * Declares the tool's texts as compile-time constants, a context and a source apiece, and holds no
 * translated string itself. The lookup runs when a Text becomes a QString or is filled by arg(),
 * so one constant can give another language once a translator is installed. Context and source
 * together are the lookup key, blanks and punctuation included: after an edit to either, the bare
 * source is shown until the catalogues match again. Many texts are templates or fragments meant to
 * be filled with or joined to others. The QString constants are patterns, labels and a title that
 * skip the lookup.
 */
#pragma once
#include "link/text.h"

#include <QString>

// Every text the tool shows, exactly as the register's users know it: the
// Serbian Cyrillic source of each translation. Several Cyrillic words carry
// a Latin "j"; several texts end in blanks. Texts without a word (row
// numbers, the joins of two texts) are not translated.
namespace orvo::text {

// Run-time messages, titles and captions that change.
inline constexpr Text ClosePort = ORVO_TEXT("text", "Затвори порт");
// QCoreApplication::translate() takes the source as UTF-8, so this header must be saved and
// compiled as UTF-8, or both the lookup and the fallback to the source go wrong.
inline constexpr Text OpenPort = ORVO_TEXT("text", "Отвори порт");
inline constexpr Text NoResponse = ORVO_TEXT("text", "Нема одзива са комуникационог порта. Молимо, проверите прикључке");
// Where a QString is wanted, as in setServiceModeCaption(), a Text is translated at that moment. A
// caption already set keeps its old language when a translator is installed later.
inline constexpr Text EnterServiceMode = ORVO_TEXT("text", "Приступ сервисном режиму");
// The blank at the end belongs to the lookup key here and in TitleError. An editor that trims it
// inside the quotes makes a different source, which the catalogues no longer find.
inline constexpr Text TitleAttention = ORVO_TEXT("text", "Пажња!!! ");
inline constexpr Text TitleError = ORVO_TEXT("text", "Грешка !!! ");
// Tells the user that the taxpayer's data can be written only once, and then asks. A translation
// has to keep the warning as well as the question, because the user decides on a step that cannot
// be repeated.
inline constexpr Text FiscalizeQuestion = ORVO_TEXT("text", "Можете само једном да упишете податке о пореском обавезнику. Да ли заиста желите уписати ове податке у касу?");
inline constexpr Text InServiceMode = ORVO_TEXT("text", "Каса jе у сервисном режиму...");
inline constexpr Text WrittenOk = ORVO_TEXT("text", "Подаци су успешно уписани!...");
inline constexpr Text NotInServiceMode = ORVO_TEXT("text", "Каса ниjе у сервисном режиму.");
inline constexpr Text Writing = ORVO_TEXT("text", "Унос параметара у касу. Молимо, сачекаjте...");
inline constexpr Text LeaveServiceMode = ORVO_TEXT("text", "Излаз из сервисног режима");
inline constexpr Text TitleInformation = ORVO_TEXT("text", "Информација !!!");
// Names the outcome as well as the cause: the entry was cancelled. DataError below reports only
// that the data are faulty, so the two are not interchangeable.
inline constexpr Text DataErrorCancelled = ORVO_TEXT("text", "Грешка у подацима. Унос отказан!");
inline constexpr Text DataError = ORVO_TEXT("text", "Грешка у подацима");
// The closing half of a sentence that TaxChangesPrefix opens, with a number between them: 5 gives
// "... jош 5 пута!!!". The blank in front keeps the number apart from the word. Both halves are
// translated separately, so a translation must still read well in this order.
inline constexpr Text TimesSuffix = ORVO_TEXT("text", " пута!!!");
inline constexpr Text TryAgain = ORVO_TEXT("text", "Покушаjте поново !!!");
inline constexpr Text TaxChangesPrefix = ORVO_TEXT("text", "Можете да промените пореске стопе jош ");
inline constexpr Text NotZeroed = ORVO_TEXT("text", "Каса није нулирана. Уредите дневни извештај. Ограничена функционалност!");
inline constexpr Text WrongModel = ORVO_TEXT("text", "Овај програм није предвиђен за прикључен модел касе!!!");
inline constexpr Text Reading = ORVO_TEXT("text", "Каса чита. Молимо, сачекаjте...");
// The status line beside the could-not-open message; %1 is the device. What
// went wrong and with which device come first: the line shows about 50
// characters, and its tool tip the whole text.
inline constexpr Text PortNoAccess = ORVO_TEXT("text", "Порт %1: нема права приступа. Корисник мора бити у групи dialout: sudo usermod -aG dialout $USER, па се поново приjавите.");
// Filled with the device name like the other port messages: "Порт ttyS0 jе заузет: ..." for ttyS0.
// The name stands near the start on purpose, so a translation should not move it behind the
// explanation.
inline constexpr Text PortBusy = ORVO_TEXT("text", "Порт %1 jе заузет: држи га други програм.");
inline constexpr Text PortMissing = ORVO_TEXT("text", "Порт %1 не постоjи.");
// Gives no cause, unlike the three messages above, which tell of missing rights, a port in use and
// a port that does not exist. It fits a failure that none of those describes.
inline constexpr Text PortNotOpened = ORVO_TEXT("text", "Не могу да отворим порт %1.");
// The tool tip of the DEMO entry of the port box.
inline constexpr Text DemoPortTip = ORVO_TEXT("text", "Симулирана каса, за пробу програма");

// Captions set once at start-up.
namespace caption {
// The version and the year are part of the source, not placeholders. Changing them makes a new
// lookup key, so the entry in each catalogue has to change together with this line. The escaped
// quotes belong to the key too.
inline constexpr Text Title = ORVO_TEXT("caption", "Параметризација касе \"Тарвел\"/\"Ордин\" - вер.3.3 - Нордис 2003");
inline constexpr Text Receive = ORVO_TEXT("caption", "Примање података");
inline constexpr Text Transmit = ORVO_TEXT("caption", "Слање података");
inline constexpr Text ComPortLabel = ORVO_TEXT("caption", "Комуникациони порт :");
inline constexpr Text BarcodePortLabel = ORVO_TEXT("caption", "Порт Баркод читача:");
inline constexpr Text Page1 = ORVO_TEXT("caption", "Подаци о трговцу,пореске стопе:");
inline constexpr Text Page2 = ORVO_TEXT("caption", "Одељења, артикли :");
inline constexpr Text Page3 = ORVO_TEXT("caption", "Касири, лого:");
// Several areas share this caption and the next one. Where a button must be told apart by name,
// field::ButtonOf joins its caption with the area, so the caption itself should stay free of any
// area name.
inline constexpr Text ReadButton = ORVO_TEXT("caption", "Читање из касе");
inline constexpr Text WriteButton = ORVO_TEXT("caption", "Унос у касу");
inline constexpr Text Exit = ORVO_TEXT("caption", "Излаз");
inline constexpr Text RegisterSerial = ORVO_TEXT("caption", "Сериjски броj касе:");
inline constexpr Text FmSerial = ORVO_TEXT("caption", "Сериjски броj ФМ:");
inline constexpr Text Commissioning = ORVO_TEXT("caption", "Увођење у експлоатациjу : ");
inline constexpr Text TaxNumber = ORVO_TEXT("caption", "Порески броj трговца (ПИБ):");
inline constexpr Text Date = ORVO_TEXT("caption", "Датум :");
inline constexpr Text Time = ORVO_TEXT("caption", "Време :");
inline constexpr Text MerchantName = ORVO_TEXT("caption", "Назив трговца :");
inline constexpr Text PremisesName = ORVO_TEXT("caption", "Назив обjекта :");
inline constexpr Text MerchantAddress = ORVO_TEXT("caption", "Адреса трговца :");
inline constexpr Text MerchantPhone = ORVO_TEXT("caption", "Броj телефона трговца :");
inline constexpr Text MerchantStatNo = ORVO_TEXT("caption", "Статистички броj трговца :");
inline constexpr Text Messages = ORVO_TEXT("caption", " Поруке : ");
inline constexpr Text Line1 = ORVO_TEXT("caption", "Први ред :");
// Each of the four message lines has two captions, one ending in a colon and this one ending in a
// blank. They are different sources, so both need an entry in the catalogues, and translating one
// does not cover the other.
inline constexpr Text Line1Check = ORVO_TEXT("caption", "Први ред ");
inline constexpr Text Line2 = ORVO_TEXT("caption", "Други ред :");
inline constexpr Text Line2Check = ORVO_TEXT("caption", "Други ред ");
inline constexpr Text Line3 = ORVO_TEXT("caption", "Трећи ред :");
inline constexpr Text Line3Check = ORVO_TEXT("caption", "Трећи ред ");
inline constexpr Text Line4 = ORVO_TEXT("caption", "Четврти ред :");
inline constexpr Text Line4Check = ORVO_TEXT("caption", "Четврти ред ");
inline constexpr Text TaxRates = ORVO_TEXT("caption", " Пореске стопе : ");
inline constexpr Text ChangeDate = ORVO_TEXT("caption", "Датум промене :");
inline constexpr Text ChangeTime = ORVO_TEXT("caption", "Време промене :");
inline constexpr Text Fractions = ORVO_TEXT("caption", "Разломци");
// Also serves as the first value of field::TaxRate, where a letter follows it: "П. Ст." and "Г"
// give "П. Ст. Г". The pattern supplies the blank, so none belongs at the end here.
inline constexpr Text TaxRateShort = ORVO_TEXT("caption", "П. Ст.");
inline constexpr Text Departments = ORVO_TEXT("caption", " Одељења : ");
inline constexpr Text DepartmentName = ORVO_TEXT("caption", "Назив одељења :");
inline constexpr Text NumberShort = ORVO_TEXT("caption", "Бр");
// Row labels of departments 0 to 9.
inline const QString DepartmentRow[10] = {
    QStringLiteral(" 0. "), QStringLiteral(" 1."), QStringLiteral(" 2."), QStringLiteral(" 3."),
    QStringLiteral(" 4."),  QStringLiteral(" 5."), QStringLiteral(" 6."), QStringLiteral(" 7."),
    QStringLiteral(" 8."),  QStringLiteral(" 9.")};
inline constexpr Text Articles = ORVO_TEXT("caption", " Артикли : ");
inline constexpr Text ArticleName = ORVO_TEXT("caption", "Назив артикла :");
inline constexpr Text Barcode = ORVO_TEXT("caption", "Бар-код :");
inline constexpr Text DepartmentShort = ORVO_TEXT("caption", "Од.");
inline constexpr Text Price = ORVO_TEXT("caption", "Цена :");
inline constexpr Text Dinars = ORVO_TEXT("caption", "динара");
inline constexpr Text Correction = ORVO_TEXT("caption", "Исправка");
inline constexpr Text SaveToFile = ORVO_TEXT("caption", "Снимање у фаjл");
inline constexpr Text LoadFromFile = ORVO_TEXT("caption", "Читање из фаjла");
inline constexpr Text Cashiers = ORVO_TEXT("caption", " Касири : ");
inline constexpr Text CashierName = ORVO_TEXT("caption", "Име/презиме касира :");
// The limits 4 and 8 are written into the text, as they are in the password texts
// RunAdminPassword, RunServicePassword and RunCashierPassword of namespace profile. If the rule
// changes, all four sources and their translations have to be edited, since no placeholder carries
// the numbers.
inline constexpr Text Passwords = ORVO_TEXT("caption", "Лозинке (од 4 до 8 знакова \"0\"-\"9\"):");
inline constexpr Text CashierPw = ORVO_TEXT("caption", "Касира");
inline constexpr Text AdminPw = ORVO_TEXT("caption", "Администратора");
inline constexpr Text ServicePw = ORVO_TEXT("caption", "Сервисна");
// Row labels of the sixteen cashiers, and the one switch that shows the
// passwords, which are hidden otherwise.
inline const QString CashierRows[16] = {
    QStringLiteral(" 1. "), QStringLiteral(" 2."), QStringLiteral(" 3."), QStringLiteral(" 4."),
    QStringLiteral(" 5."),  QStringLiteral(" 6."), QStringLiteral(" 7."), QStringLiteral(" 8."),
    QStringLiteral(" 9."),  QStringLiteral("10."), QStringLiteral("11."), QStringLiteral("12."),
    QStringLiteral("13."),  QStringLiteral("14."), QStringLiteral("15."), QStringLiteral("16.")};
inline constexpr Text ShowPasswords = ORVO_TEXT("caption", "Прикажи лозинке");
inline constexpr Text Currencies = ORVO_TEXT("caption", " Валуте : ");
inline constexpr Text CurrencyName = ORVO_TEXT("caption", " Назив валуте :");
inline constexpr Text CurrencyRate = ORVO_TEXT("caption", " Курс :");
// Index 0 is currency 1, as CashierRows starts with cashier 1. DepartmentRow differs: its first
// label is 0, so there the index equals the number shown.
inline const QString CurrencyRows[3] = {QStringLiteral("1. "), QStringLiteral("2. "), QStringLiteral("3. ")};
// The picture size is literal here and in the three texts of namespace logo, so a change of size
// means editing all of them.
inline constexpr Text Logo = ORVO_TEXT("caption", "Графички лого трговца (ЦБ 96x48)");
inline constexpr Text LoadLogo = ORVO_TEXT("caption", "Учитавање лога са фаjла");
inline constexpr Text PrintLogo = ORVO_TEXT("caption", "Штампање графичког лога?");
inline constexpr Text ClockGroup = ORVO_TEXT("caption", "Подешавање времена и датума : ");
// The printed article list: its title, and the print button's tool tip.
inline constexpr Text Report = ORVO_TEXT("caption", "Artikli");
}  // namespace caption

// A field by the window's name where it has no caption of its own (a row
// of a list, a column of a grid), for the profile's table and for a screen
// reader: Row.arg(Department.arg(3), Name) is "Одељење 3, назив".
namespace field {
// Give both values in one arg() call. QString then replaces the markers in a single pass, so a
// "%2" inside the first value stays as it is. With .arg(a).arg(b) the second call would also
// search the text that the first one put in.
inline const QString Row = QStringLiteral("%1, %2");
inline constexpr Text Department = ORVO_TEXT("field", "Одељење %1");
inline constexpr Text Article = ORVO_TEXT("field", "Артикал %1");
inline constexpr Text Cashier = ORVO_TEXT("field", "Касир %1");
inline constexpr Text Currency = ORVO_TEXT("field", "Валута %1");
inline constexpr Text LogoRow = ORVO_TEXT("field", "Лого, ред %1");
inline const QString TaxRate = QStringLiteral("%1 %2");  // "П. Ст. Г"
// This and the column names after it, down to Printed, are in lower case because they follow the
// comma in Row. Row.arg(Cashier.arg(2), Password) reads "Касир 2, лозинка".
inline constexpr Text Name = ORVO_TEXT("field", "назив");
inline constexpr Text Price = ORVO_TEXT("field", "цена");
inline constexpr Text TaxGroup = ORVO_TEXT("field", "пореска група");
inline constexpr Text Barcode = ORVO_TEXT("field", "бар-код");
// The department as a property of something else, without a number, whereas Department names one
// department: Row.arg(Article.arg(12), DepartmentOf) reads "Артикал 12, одељење".
inline constexpr Text DepartmentOf = ORVO_TEXT("field", "одељење");
inline constexpr Text Password = ORVO_TEXT("field", "лозинка");
inline constexpr Text Rate = ORVO_TEXT("field", "курс");
inline constexpr Text Printed = ORVO_TEXT("field", "штампа се");
// Starts with a capital, unlike Password, because it names a field by itself and does not follow a
// row name.
inline constexpr Text AdminPassword = ORVO_TEXT("field", "Лозинка администратора");
inline constexpr Text ServicePassword = ORVO_TEXT("field", "Сервисна лозинка");
inline constexpr Text Model = ORVO_TEXT("field", "Модел касе");
inline constexpr Text Fiscalized = ORVO_TEXT("field", "Фискализована");
inline constexpr Text Yes = ORVO_TEXT("field", "да");
inline constexpr Text No = ORVO_TEXT("field", "не");
// A button whose caption others share, with its area: "Читање из касе, Поруке".
inline const QString ButtonOf = QStringLiteral("%1, %2");
inline constexpr Text ProfileTable = ORVO_TEXT("field", "Резултат профила");
inline constexpr Text ArticleGrid = ORVO_TEXT("field", "Табела артикала");
inline constexpr Text TaxRateGrid = ORVO_TEXT("field", "Табела пореских стопа");
inline constexpr Text Print = ORVO_TEXT("field", "Штампање");
}  // namespace field

// What a field refused by a write must hold, in its tool tip, and the sign
// that a write went through.
namespace mark {
inline constexpr Text Written = ORVO_TEXT("mark", "✓ уписано");
// Takes the least and the greatest length as strings. Two ints in one call would pick QString's
// overload whose second argument is the field width: arg(2, 20) would pad the 2 to 20 characters
// and leave %2 unfilled. This holds for the other texts with two numbers as well.
inline constexpr Text Chars = ORVO_TEXT("mark", "%1 до %2 знакова");
// For a field that has only an upper limit. Its single marker is the maximum, while in Chars the
// maximum is %2.
inline constexpr Text UpToChars = ORVO_TEXT("mark", "до %1 знакова");
inline constexpr Text NoStrangeChars = ORVO_TEXT("mark", "без знакова коjе каса не прима");
inline constexpr Text Digits = ORVO_TEXT("mark", "%1 до %2 цифара");
// The order of the values matters: first what the number must begin with, then the least and the
// greatest length. Swapped values would still give a sentence that looks sound.
inline constexpr Text TaxNumber = ORVO_TEXT("mark", "почиње са %1, %2 до %3 знакова");
inline constexpr Text Range = ORVO_TEXT("mark", "од %1 до %2");
// The third value is the greatest number of decimals: "0", "99.99" and "2" give "од 0 до 99.99,
// наjвише 2 децимале". Range says nothing of decimals, and WholeRange asks for a whole number.
inline constexpr Text RangeDecimals = ORVO_TEXT("mark", "од %1 до %2, наjвише %3 децимале");
inline constexpr Text WholeRange = ORVO_TEXT("mark", "цео броj од %1 до %2");
inline constexpr Text TaxGroup = ORVO_TEXT("mark", "изаберите пореску групу");
inline constexpr Text TaxLetter = ORVO_TEXT("mark", "jедно од слова %1");
// The wording leaves the bound itself out: a value equal to %1 does not satisfy "after". A limit
// that may be reached needs Range instead.
inline constexpr Text After = ORVO_TEXT("mark", "после %1");
inline constexpr Text Years = ORVO_TEXT("mark", "година од %1 до %2");
// Joins two requirements into one tip: Chars filled with "2" and "20", this, and NoStrangeChars
// give "2 до 20 знакова, без знакова коjе каса не прима". The parts therefore start in lower case
// and have no full stop.
inline const QString And = QStringLiteral(", ");
}  // namespace mark

// The status line after loading a logo picture that is not 96x48; %1 and
// %2 are its width and height.
namespace logo {
// For a picture that is cut but leaves no part of the logo empty, such as 120x60: the text says
// that the upper left part was taken.
inline constexpr Text LargerPicture = ORVO_TEXT("logo", "Слика %1x%2 jе већа од 96x48: узет jе њен горњи леви део.");
inline constexpr Text SmallerPicture = ORVO_TEXT("logo", "Слика %1x%2 jе мања од 96x48: где нема слике, лого jе црн.");
// For a picture too large one way and too small the other. With 120x40 the width is cut to 96, and
// the 8 rows missing from 48 are black, so neither text above would tell the whole result.
inline constexpr Text OtherPicture = ORVO_TEXT("logo", "Слика %1x%2 ниjе 96x48: узет jе њен горњи леви део, а где нема слике, лого jе црн.");
}  // namespace logo

// The register profile file: area names and the reasons a file is refused.
// A refusal names the key as the file spells it: KeyFault.arg(key, reason).
namespace profile {
// The area names carry no blanks or colon, unlike group captions such as caption::Messages,
// because they are put inside other texts: RunAreaFailed sets one between quotation marks.
inline constexpr Text AreaIdentity = ORVO_TEXT("profile", "Подаци о каси");
inline constexpr Text AreaMerchant = ORVO_TEXT("profile", "Подаци о трговцу");
inline constexpr Text AreaMessages = ORVO_TEXT("profile", "Поруке");
inline constexpr Text AreaTaxRates = ORVO_TEXT("profile", "Пореске стопе");
inline constexpr Text AreaDepartments = ORVO_TEXT("profile", "Одељења");
inline constexpr Text AreaArticles = ORVO_TEXT("profile", "Артикли");
inline constexpr Text AreaCashiers = ORVO_TEXT("profile", "Касири");
inline constexpr Text AreaCurrencies = ORVO_TEXT("profile", "Валуте");
inline constexpr Text AreaLogo = ORVO_TEXT("profile", "Лого");
inline constexpr Text AreaClock = ORVO_TEXT("profile", "Време и датум");

inline constexpr Text FileTooLarge = ORVO_TEXT("profile", "Фајл профила је превелик (највише %1 MiB).");
inline constexpr Text NotRegularFile = ORVO_TEXT("profile", "Изабрани фајл није обичан фајл.");
inline constexpr Text NotUtf8 = ORVO_TEXT("profile", "Фајл профила није исправан UTF-8 текст.");
// %1 is the byte where reading failed and %2 what is wrong there. The closing bracket and full
// stop follow %2, so the reason should bring no full stop of its own.
inline constexpr Text NotJson = ORVO_TEXT("profile", "Фајл профила није исправан JSON (бајт %1: %2).");
inline constexpr Text NotProfile = ORVO_TEXT("profile", "Фајл није профил касе.");
// Frame for the reasons below, which is why they start in lower case and have no full stop.
// KeyFault.arg(key, WrongType.arg(TypeText)) ends in "погрешан тип вредности, очекује се текст."
// Key and reason go into one call, because a key comes from the file and may itself contain "%2".
inline constexpr Text KeyFault = ORVO_TEXT("profile", "Профил није учитан. Кључ %1: %2.");

// Completed by one of the Type texts that follow. A Text passed to arg() is translated first, so
// sentence and type come out in the same language.
inline constexpr Text WrongType = ORVO_TEXT("profile", "погрешан тип вредности, очекује се %1");
inline constexpr Text TypeText = ORVO_TEXT("profile", "текст");
inline constexpr Text TypeTextOrNull = ORVO_TEXT("profile", "текст или null");
inline constexpr Text TypeBool = ORVO_TEXT("profile", "true или false");
inline constexpr Text TypeInteger = ORVO_TEXT("profile", "цео број");
inline constexpr Text TypeObject = ORVO_TEXT("profile", "објекат");
inline constexpr Text TypeObjectOrNull = ORVO_TEXT("profile", "објекат или null");
inline constexpr Text TypeArray = ORVO_TEXT("profile", "низ");
inline constexpr Text TypeArrayOrNull = ORVO_TEXT("profile", "низ или null");
inline constexpr Text UnknownKey = ORVO_TEXT("profile", "непознат кључ");
inline constexpr Text UnknownKeyOrArea = ORVO_TEXT("profile", "непознат кључ или област");
inline constexpr Text DuplicateKey = ORVO_TEXT("profile", "кључ се понавља");
inline constexpr Text MissingKey = ORVO_TEXT("profile", "недостаје");
// Tells how a file leaves out an area: the key stays and its value is null. A key that is absent
// altogether is a fault, so a shortened file is not taken for one that omits the area
// deliberately.
inline constexpr Text MissingArea = ORVO_TEXT("profile", "област недостаје (null када није у профилу)");
inline constexpr Text NotThisFormat = ORVO_TEXT("profile", "ово није профил касе");
// First the version of the file, then the highest one the program reads: "3" and "2" give "профил
// је верзије 3, а програм чита верзије до 2".
inline constexpr Text NewerVersion = ORVO_TEXT("profile", "профил је верзије %1, а програм чита верзије до %2");
inline constexpr Text BadVersion = ORVO_TEXT("profile", "верзија мора бити цео број од 1 навише");
inline constexpr Text UnknownModel = ORVO_TEXT("profile", "непознат модел касе (\"Tarvel\" или \"Ordin\")");
inline constexpr Text TooLong = ORVO_TEXT("profile", "текст је предугачак за поље (највише %1 знакова)");
inline constexpr Text BadCharacter = ORVO_TEXT("profile", "текст садржи знак који каса не може да прими");
inline constexpr Text DigitsOnly = ORVO_TEXT("profile", "дозвољене су само цифре, највише %1");
// The example shown to the user is in quotes and has a dot: the value is expected as text, with no
// decimal comma. A translation has to leave the example unchanged.
inline constexpr Text NotDecimal = ORVO_TEXT("profile", "очекује се број с тачком, на пример \"12.5\"");
inline constexpr Text OutOfRange = ORVO_TEXT("profile", "вредност коју каса не може да прими");
inline constexpr Text NotTaxLetter = ORVO_TEXT("profile", "непозната пореска група");
// The expected count comes first and the count found second, the same order as in LogoRowWidth.
// Swapped values would tell the user to make the file wrong.
inline constexpr Text WrongCount = ORVO_TEXT("profile", "очекује се %1 ставки, а има их %2");
inline constexpr Text WrongNumber = ORVO_TEXT("profile", "редни број мора бити %1");
inline constexpr Text BadMoment = ORVO_TEXT("profile", "очекује се датум и време у облику %1");
inline constexpr Text LogoRowWidth = ORVO_TEXT("profile", "ред лога мора имати %1 знакова, а има их %2");
// The two marks are part of the file's format, not of the language, so they must be the same in
// every translation.
inline constexpr Text LogoRowMarks = ORVO_TEXT("profile", "ред лога сме да садржи само \"#\" (црно) и \".\" (бело)");

// The compare's value for an area one side does not hold.
inline constexpr Text AreaAbsent = ORVO_TEXT("profile", "нема података");

// A backup, compare or restore run.
inline constexpr Text RunIdentityFirst = ORVO_TEXT("profile", "Прво прочитајте податке о каси.");
inline constexpr Text RunLimited = ORVO_TEXT("profile", "Каса је у ограниченом сервисном режиму: профил се не уписује.");
inline constexpr Text RunBusy = ORVO_TEXT("profile", "Каса је заузета другом операцијом.");
// %1 and %2 are the model and serial number stored in the profile, %3 and %4 those of the
// connected register. The user confirms writing to a different register on the strength of this,
// so the two pairs must not be exchanged.
inline constexpr Text RunOtherRegister = ORVO_TEXT("profile", "Профил је прочитан са друге касе (%1, серијски број %2), а прикључена је каса %3, серијски број %4. Да ли ипак желите да упишете профил у ову касу?");
inline constexpr Text RunNotConfirmed = ORVO_TEXT("profile", "Упис профила није потврђен.");
// Markers are filled by number, not by position: %3, the list of differing rates, appears first.
// %1 stands between two full stops and so takes a complete sentence, and %2 takes the decimals
// setting, RunWithFractions or RunWithoutFractions. The limit of 30 changes is literal text.
inline constexpr Text RunTaxQuestion = ORVO_TEXT("profile", "Пореске стопе у профилу разликују се од стопа у каси:\n%3\nКаса бележи сваку промену пореских стопа и дозвољава их 30 током свог века. %1 Заједно са стопама уписује се и подешавање децимала (%2). Да ли желите да упишете пореске стопе из профила?");
// One rate that differs, in the tax-rate question: the letter, the
// register's rate and the file's; the decimals setting the same way.
inline constexpr Text RunTaxRateLine = ORVO_TEXT("profile", "%1: у каси %2, у профилу %3");
// The buttons of the two questions of a restore.
inline constexpr Text RunWrite = ORVO_TEXT("profile", "Упиши");
inline constexpr Text RunDontWrite = ORVO_TEXT("profile", "Не уписуј");
inline constexpr Text RunWithFractions = ORVO_TEXT("profile", "цене са децималама");
inline constexpr Text RunWithoutFractions = ORVO_TEXT("profile", "цене без децимала");
inline constexpr Text RunTaxDeclined = ORVO_TEXT("profile", "Упис пореских стопа није потврђен.");
inline constexpr Text RunTaxNoneLeft = ORVO_TEXT("profile", "Каса не дозвољава више промена пореских стопа.");
// From here on the reasons are whole sentences with a full stop, because they follow one in
// NotWritten: "Ниjе уписано. Профил не садржи ову област." The reasons for KeyFault are built the
// other way round.
inline constexpr Text RunNotInFile = ORVO_TEXT("profile", "Профил не садржи ову област.");
inline constexpr Text RunNeverWritten = ORVO_TEXT("profile", "Подаци о каси и фискализацији се никад не уписују.");
// Concerns only the time stored in the file. Setting the register's clock to the computer's time
// is a choice of its own, with the caption PageClockNow.
inline constexpr Text RunClockNotFromFile = ORVO_TEXT("profile", "Време из профила се не уписује.");
inline constexpr Text RunStopped = ORVO_TEXT("profile", "Упис је прекинут пре ове области.");
// Ends without a full stop because %2 may bring one, as RunLineLost does. Filled with AreaCashiers
// and RunCancelled it reads "Област „Касири“: Операција је прекинута."
inline constexpr Text RunAreaFailed = ORVO_TEXT("profile", "Област „%1“: %2");
// A cashier list the register's write would refuse, by its first value at fault.
inline constexpr Text RunAdminPassword = ORVO_TEXT("profile", "Лозинка администратора: 4 до 8 цифара");
inline constexpr Text RunServicePassword = ORVO_TEXT("profile", "Сервисна лозинка: 4 до 8 цифара");
inline constexpr Text RunCashierPassword = ORVO_TEXT("profile", "Касир %1: лозинка, 4 до 8 цифара");
// Complains about the name, while the text before it concerns the same cashier's password. %1 is
// the cashier's number as the user counts, from 1.
inline constexpr Text RunCashierName = ORVO_TEXT("profile", "Касир %1: име, најмање 2 знака");
// Why an area's exchange ended where the exchange gives no text of its own.
inline constexpr Text RunCancelled = ORVO_TEXT("profile", "Операција је прекинута.");
inline constexpr Text RunLineLost = ORVO_TEXT("profile", "Веза са касом је прекинута.");

// The profile page of the window.
inline constexpr Text PageButton = ORVO_TEXT("profile", "Профил касе");
inline constexpr Text PagePasswords = ORVO_TEXT("profile", "Са лозинкама");
inline constexpr Text PageClockNow = ORVO_TEXT("profile", "Сат касе на време рачунара");
inline constexpr Text PageBackup = ORVO_TEXT("profile", "Снимање профила у фаjл");
inline constexpr Text PageCompare = ORVO_TEXT("profile", "Поређење са профилом");
inline constexpr Text PageRestore = ORVO_TEXT("profile", "Унос профила у касу");
// The file type the profile's file dialogs offer.
inline constexpr Text FileType = ORVO_TEXT("profile", "Профил касе (*.json)");
inline constexpr Text ColumnArea = ORVO_TEXT("profile", "Област");
inline constexpr Text ColumnField = ORVO_TEXT("profile", "Поље");
inline constexpr Text ColumnInFile = ORVO_TEXT("profile", "У фаjлу");
inline constexpr Text ColumnInRegister = ORVO_TEXT("profile", "У каси");
inline const QString Progress = QStringLiteral("%1 / %2  %3");
// Progress with a fourth value in brackets, for a step long enough to need a count of its own:
// "6", "10", AreaArticles and "250" give "6 / 10  Артикли (250)".
inline const QString ProgressArticles = QStringLiteral("%1 / %2  %3 (%4)");
inline constexpr Text Saved = ORVO_TEXT("profile", "Профил jе снимљен у фаjл %1.");
// Adds to Saved the warning that the file holds passwords and must be kept from others. Showing
// Saved for such a file would hide that from the user.
inline constexpr Text SavedWithPasswords = ORVO_TEXT("profile", "Профил jе снимљен у фаjл %1. Фаjл садржи лозинке: чуваjте га од других.");
// %1 takes a complete sentence giving the reason, as it does in NotCompared, NotRestored,
// NotWritten and PartlyWritten. A lower-case reason made for KeyFault would not fit here.
inline constexpr Text NotSaved = ORVO_TEXT("profile", "Профил ниjе снимљен. %1");
inline constexpr Text Matches = ORVO_TEXT("profile", "Каса одговара профилу.");
inline constexpr Text NotCompared = ORVO_TEXT("profile", "Поређење ниjе завршено. %1");
inline constexpr Text NotRestored = ORVO_TEXT("profile", "Профил ниjе уписан. %1");
inline constexpr Text OtherIdentity = ORVO_TEXT("profile", "Подаци о каси (само за увид)");
inline constexpr Text Verified = ORVO_TEXT("profile", "Уписано и проверено.");
// Ends in a colon because the differing fields are to follow. Verified, this and WrittenUnchecked
// all report that data were written; they differ in whether a check was made and what it found.
inline constexpr Text Differs = ORVO_TEXT("profile", "Уписано, али се разликуjе од профила:");
inline constexpr Text WrittenUnchecked = ORVO_TEXT("profile", "Уписано, ниjе проверено.");
inline constexpr Text NotWritten = ORVO_TEXT("profile", "Ниjе уписано. %1");
// No write took place because the register already held the same values. It is kept apart from
// NotWritten, which reports a reason for not writing.
inline constexpr Text AlreadySo = ORVO_TEXT("profile", "Већ jе као у профилу, ниjе уписано.");
inline constexpr Text PartlyWritten = ORVO_TEXT("profile", "Делимично уписано. %1");
}  // namespace profile

// Fixed texts of single controls.
inline constexpr Text Ok = ORVO_TEXT("text", "У РЕДУ");
inline constexpr Text Cancel = ORVO_TEXT("text", "ОТКАЗ");
inline constexpr Text Interrupt = ORVO_TEXT("text", "Прекини");
inline constexpr Text Find = ORVO_TEXT("text", "Пронађи");
inline constexpr Text Search = ORVO_TEXT("text", "Тражи");
// A plain QString, so the title is the same in all languages and needs no catalogue entry.
inline const QString ApplicationTitle = QStringLiteral("Orvo");

}  // namespace orvo::text
