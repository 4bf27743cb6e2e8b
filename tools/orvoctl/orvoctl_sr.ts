<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Orvoctl</name>
    <message>
        <source>Try &quot;orvoctl --help&quot;.</source>
        <translation>Погледајте &quot;orvoctl --help&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no area; the areas are %2.</source>
        <translation>„%1“ није област; области су %2.</translation>
    </message>
    <message>
        <source>--areas names no area; the areas are %1.</source>
        <translation>--areas не наводи ниједну област; области су %1.</translation>
    </message>
    <message>
        <source>in the file: %1, in the register: %2</source>
        <translation>у фајлу: %1, у каси: %2</translation>
    </message>
    <message>
        <source>This command needs the register&apos;s port: --port NAME, a device path or DEMO.</source>
        <translation>Ова наредба тражи порт касе: --port НАЗИВ, путању уређаја или DEMO.</translation>
    </message>
    <message>
        <source>--model %1: the model is ordin or tarvel.</source>
        <translation>--model %1: модел је ordin или tarvel.</translation>
    </message>
    <message>
        <source>%1: the profile does not hold the area %2.</source>
        <translation>%1: профил не садржи област %2.</translation>
    </message>
    <message>
        <source>Tax rates are written only with --allow-tax-change.</source>
        <translation>Пореске стопе се уписују само уз --allow-tax-change.</translation>
    </message>
    <message>
        <source>--separator %1: one character other than a double quote or a line end.</source>
        <translation>--separator %1: један знак, али не наводник ни крај реда.</translation>
    </message>
    <message>
        <source>--separator %1: the article file (Windows-1251) has no such character.</source>
        <translation>--separator %1: фајл артикала (Windows-1251) нема тај знак.</translation>
    </message>
    <message>
        <source>Read up to article %1; nothing saved (--keep-partial saves what was read).</source>
        <translation>Прочитано до артикла %1; ништа није снимљено (--keep-partial снима оно што је прочитано).</translation>
    </message>
    <message>
        <source>Article %1 cannot be saved in an article file: %2</source>
        <translation>Артикал %1 не може да се сними у фајл артикала: %2</translation>
    </message>
    <message>
        <source>%1 articles saved to %2.</source>
        <translation>Снимљено артикала: %1, у фајл %2.</translation>
    </message>
    <message>
        <source>not an article file (a line longer than %1 bytes)</source>
        <translation>није фајл артикала (ред дужи од %1 бајтова)</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Непозната опција: %1</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Није задата наредба.</translation>
    </message>
    <message>
        <source>&quot;articles&quot; takes &quot;read FILE&quot; or &quot;write FILE&quot;.</source>
        <translation>„articles“ иде уз „read ФАЈЛ“ или „write ФАЈЛ“.</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Непозната наредба: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes %2 argument(s).</source>
        <translation>„%1“ прима аргумената: %2.</translation>
    </message>
    <message>
        <source>--%1 is not an option of &quot;%2&quot;.</source>
        <translation>--%1 није опција наредбе „%2“.</translation>
    </message>
    <message>
        <source>The register did not confirm leaving service mode.</source>
        <translation>Каса није потврдила излаз из сервисног режима.</translation>
    </message>
    <message>
        <source>Interrupted.</source>
        <translation>Прекинуто.</translation>
    </message>
    <message>
        <source>The value at fault: %1</source>
        <translation>Погрешна вредност: %1</translation>
    </message>
    <message>
        <source>There is no terminal to answer on: not written. Give --yes to write without asking.</source>
        <translation>Нема терминала на коме би се одговорило: није уписано. Уз --yes се уписује без питања.</translation>
    </message>
    <message>
        <source>[y/N]</source>
        <translation>[д/Н]</translation>
    </message>
    <message>
        <source>Read up to article %1, saved to %2; the articles after it as at start-up.</source>
        <translation>Прочитано до артикла %1, снимљено у фајл %2; артикли после њега како су били на почетку.</translation>
    </message>
    <message>
        <source>--encoding %1: the encoding is windows-1251 or utf-8.</source>
        <translation>--encoding %1: кодни распоред је windows-1251 или utf-8.</translation>
    </message>
    <message>
        <source>tax letter</source>
        <translation>пореска група</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ред %2</translation>
    </message>
    <message>
        <source>%1: the file holds no article line.</source>
        <translation>%1: фајл нема ниједан ред са артиклом.</translation>
    </message>
    <message>
        <source>%1: this line is not UTF-8 text; without --encoding utf-8 the file is read as Windows-1251.</source>
        <translation>%1: овај ред није UTF-8 текст; без --encoding utf-8 фајл се чита као Windows-1251.</translation>
    </message>
    <message>
        <source>%1: the first line splits into %2 field(s) at the separator %3, and an article line has six.</source>
        <translation>%1: први ред се раздвајачем %3 дели на поља: %2, а ред артикла их има шест.</translation>
    </message>
    <message>
        <source>Give the file&apos;s separator with --separator (&quot;tab&quot; for a tab).</source>
        <translation>Раздвајач фајла задајте са --separator (&quot;tab&quot; за табулатор).</translation>
    </message>
    <message>
        <source>It splits into six at %1: give --separator %2.</source>
        <translation>Раздвајачем %1 дели се на шест: задајте --separator %2.</translation>
    </message>
    <message>
        <source>%1: the tax letter &quot;%2&quot; starts with a digit but is no whole number.</source>
        <translation>%1: пореска група &quot;%2&quot; почиње цифром, а није цео број.</translation>
    </message>
    <message>
        <source>%1: the %2 holds the character &quot;%3&quot; (U+%4), which the register cannot take.</source>
        <translation>%1: %2 садржи знак &quot;%3&quot; (U+%4), који каса не може да прими.</translation>
    </message>
    <message>
        <source>%1: the name &quot;%2&quot; has %3 characters, and the register holds at most %4.</source>
        <translation>%1: назив &quot;%2&quot; има %3 знакова, а каса прима највише %4.</translation>
    </message>
    <message>
        <source>%1: the bar code &quot;%2&quot; is not 0 to %3 digits. A spreadsheet that reads the column as numbers writes such texts (8.60E+12) and drops leading zeros: make the column text.</source>
        <translation>%1: бар-код &quot;%2&quot; није од 0 до %3 цифара. Табела која колону чита као бројеве пише такве текстове (8.60E+12) и губи водеће нуле: поставите колону као текст.</translation>
    </message>
    <message>
        <source>%1: the department &quot;%2&quot; is refused: a whole number from 0 to %3.</source>
        <translation>%1: одељење &quot;%2&quot; је одбијено: цео број од 0 до %3.</translation>
    </message>
    <message>
        <source>%1: the price &quot;%2&quot; is refused: a number not below 0, with at most two decimals after &quot;%3&quot; (none when the register keeps whole units).</source>
        <translation>%1: цена &quot;%2&quot; је одбијена: број не мањи од 0, са највише две децимале после &quot;%3&quot; (без децимала кад каса води целе јединице).</translation>
    </message>
    <message>
        <source>%1: the tax letter &quot;%2&quot; is refused: one of %3, or a digit from 0 to 8.</source>
        <translation>%1: пореска група &quot;%2&quot; је одбијена: једна од %3, или цифра од 0 до 8.</translation>
    </message>
    <message>
        <source>%1: the %2 &quot;%3&quot; is refused.</source>
        <translation>%1: %2 &quot;%3&quot; је одбијено.</translation>
    </message>
    <message>
        <source>Nothing was written into the register.</source>
        <translation>Ништа није уписано у касу.</translation>
    </message>
    <message>
        <source>No article was written.</source>
        <translation>Ниједан артикал није уписан.</translation>
    </message>
    <message>
        <source>Articles 1 to %1 written, %2 to %3 not.</source>
        <translation>Артикли од 1 до %1 су уписани, од %2 до %3 нису.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Стандардни излаз није могао да се упише: %1.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 није серијски порт.</translation>
    </message>
    <message>
        <source>Cannot open port %1: %2.</source>
        <translation>Не могу да отворим порт %1: %2.</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Радња није дозвољена</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нема таквог фајла или фасцикле</translation>
    </message>
    <message>
        <source>Interrupted system call</source>
        <translation>Системски позив је прекинут</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Грешка улаза/излаза</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Нема таквог уређаја или адресе</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Неисправан описник фајла</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Ресурс привремено није доступан</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Нема довољно меморије</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Приступ није дозвољен</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Уређај или ресурс је заузет</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Фајл већ постоји</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Нема таквог уређаја</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Није фасцикла</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>То је фасцикла</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Неисправан аргумент</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Превише отворених фајлова</translation>
    </message>
    <message>
        <source>Inappropriate ioctl for device</source>
        <translation>Уређај не прима такву наредбу (није терминал)</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Фајл је заузет</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Фајл је превелик</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Нема више места на уређају</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Систем фајлова је само за читање</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Цев је прекинута</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Назив фајла је предугачак</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Превише нивоа симболичких веза</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Истекло је време за везу</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Прекорачена је квота диска</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>системска грешка %1</translation>
    </message>
    <message>
        <source>Writing to the port failed: %1.</source>
        <translation>Слање на порт није успело: %1.</translation>
    </message>
    <message>
        <source>Usage: orvoctl [OPTIONS] COMMAND [ARGUMENTS]
Services a &quot;Tarvel&quot; or &quot;Ordin&quot; fiscal cash register from a terminal or a script: reads and
writes its parameter areas, backs it up into a register profile file, compares it with one
and restores it, and moves its 3000 articles to and from an article file.
Every command that talks to the register enters service mode and leaves it at the end.

Commands:
  ports                    list the ports the window offers, with their descriptions
  identity                 read the register&apos;s identity and fiscalization
  read AREA...             read areas; text, or with --json a profile file holding them
  write AREA FILE          write one area from a profile file, then read it back
  backup FILE              save the register as a profile file (all areas but the articles)
  compare FILE             compare the register with a profile file
  restore FILE             write the areas of a profile file, then read them back
  articles read FILE       read the 3000 articles into an article file
  articles write FILE      write the articles of an article file

Areas: %1.

Options:
  -p, --port NAME          the register&apos;s port: COM1 to COM4, a name such as ttyUSB0,
                           a device path, or DEMO for the simulated register
  -m, --model MODEL        the register&apos;s model, ordin (the default) or tarvel
      --json               results as JSON on standard output
  -q, --quiet              only errors on standard error
      --articles           backup: the articles too
      --passwords          backup, read: the cashiers&apos; passwords too (the file is made 0600)
      --areas LIST         backup, compare, restore: only these areas, comma-separated
      --allow-tax-change   restore, write: the tax rates too (the register counts each change)
      --set-clock-now      restore, write: set the register&apos;s clock to this computer&apos;s time
  -y, --yes                restore, write: no question for a tax-rate change or for a
                           profile of another register
      --separator CHAR     articles: the field separator of the article file, or &quot;tab&quot;
                           (default: &quot;;&quot; where the decimal separator is &quot;,&quot;, otherwise &quot;,&quot;)
      --keep-partial       articles read: save the articles read when the read stops early
      --encoding ENC       articles: the file&apos;s text, windows-1251 or utf-8 (a write guesses
                           it without this; a read writes windows-1251)
  -h, --help               show this help
  -V, --version            show the version

Without --yes, a restore that would change the tax rates, or of a profile of another register
or model, asks on the terminal, and writes nothing of it when there is no terminal.
Ctrl-C gives the running request up, leaves service mode and closes the port.

Article file:
  One line per article, line N for article N (at most 3000), with six fields: the number
  (not read), the name (at most 36 characters), the bar code (0 to 14 digits), the
  department (0 to 9), the price in the register&apos;s unit with the locale&apos;s decimal
  separator, and the tax letter: %2, or a digit
  from 0 to 8 for the letter in that place (0 for the first). A field may stand in
  double quotes, a double quote inside it written twice. The fields are separated by &quot;;&quot;
  where the decimal separator is &quot;,&quot;, by &quot;,&quot; otherwise, or by --separator. The text is
  Windows-1251, as the window writes it, or UTF-8: a write reads a file with a byte-order
  mark, or valid UTF-8 with characters beyond ASCII, as UTF-8, and refuses a character
  the register cannot hold. A file with fewer lines leaves the other articles at the
  window&apos;s start-up values. A write checks every line first and sends nothing when one
  is refused; a line lost during the write is reported with the articles written.
  A spreadsheet that reads the bar codes as numbers drops their leading zeros and writes
  long ones as 8.60E+12: make that column text before exporting.

Exit status:
  0    done; for compare: the register matches the file
  1    compare: the register differs from the file
  2    bad usage, a file that cannot be read or written, or an article file a write
       refuses (nothing is sent then); also standard output that cannot be written (a
       full disk, a closed pipe), said on standard error, the register&apos;s work done or not
  3    the register refused, or is in the wrong mode or of another model
  4    no answer from the register, the line was lost, or the port would not open
  130  interrupted by Ctrl-C

Example:
  orvoctl --port ttyUSB0 articles write prices.csv

Environment:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                           the language of the texts: Serbian Cyrillic when they name
                           Serbian (LANG=sr_RS.UTF-8, or LANGUAGE=sr), Serbian Latin for
                           sr@latin (LANGUAGE=sr@latin), English otherwise; LANGUAGE
                           comes first
  LC_ALL, LC_NUMERIC, LANG
                           the decimal separator of prices, and so the article file&apos;s
                           separator
</source>
        <translation>Употреба: orvoctl [ОПЦИЈЕ] НАРЕДБА [АРГУМЕНТИ]
Сервисирање фискалне касе &quot;Тарвел&quot; или &quot;Ордин&quot; из терминала или скрипте: читање и
унос њених области параметара, снимање касе у фајл профила, поређење са профилом и
унос профила у касу, пренос 3000 артикала у фајл артикала и из њега.
Свака наредба која разговара са касом улази у сервисни режим и на крају излази из њега.

Наредбе:
  ports                    портови које нуди прозор програма, са описом
  identity                 читање података о каси и фискализацији
  read AREA...             читање области; текст, или уз --json фајл профила са њима
  write AREA FILE          унос једне области из фајла профила, па провера читањем
  backup FILE              снимање касе у фајл профила (све области осим артикала)
  compare FILE             поређење касе са фајлом профила
  restore FILE             унос области из фајла профила, па провера читањем
  articles read FILE       читање 3000 артикала у фајл артикала
  articles write FILE      унос артикала из фајла артикала

Области: %1.

Опције:
  -p, --port NAME          порт касе: COM1 до COM4, назив као ttyUSB0,
                           путања уређаја, или DEMO за симулирану касу
  -m, --model MODEL        модел касе, ordin (подразумевано) или tarvel
      --json               резултати као JSON на стандардном излазу
  -q, --quiet              на стандардном излазу за грешке само грешке
      --articles           backup: и артикли
      --passwords          backup, read: и лозинке касира (фајл добија права 0600)
      --areas LIST         backup, compare, restore: само ове области, одвојене зарезом
      --allow-tax-change   restore, write: и пореске стопе (каса броји сваку промену)
      --set-clock-now      restore, write: сат касе на време рачунара
  -y, --yes                restore, write: без питања за промену пореских стопа или за
                           профил друге касе
      --separator CHAR     articles: раздвајач поља у фајлу артикала, или &quot;tab&quot;
                           (подразумевано &quot;;&quot; где је децимални знак &quot;,&quot;, иначе &quot;,&quot;)
      --keep-partial       articles read: снимање прочитаних артикала и кад читање стане
      --encoding ENC       articles: кодни распоред фајла, windows-1251 или utf-8 (унос га без
                           ове опције препознаје сам; читање пише windows-1251)
  -h, --help               ово упутство
  -V, --version            верзија програма

Без --yes, унос профила који би променио пореске стопе, или профила друге касе или
модела, пита на терминалу, а без терминала то не уписује.
Ctrl-C одустаје од захтева у току, излази из сервисног режима и затвара порт.

Фајл артикала:
  Један ред по артиклу, ред N за артикал N (највише 3000), са шест поља: број (не чита се),
  назив (највише 36 знакова), бар-код (од 0 до 14 цифара), одељење (од 0 до 9), цена у
  јединици касе са децималним знаком локалитета, и пореска група: %2, или
  цифра од 0 до 8 за групу на том месту (0 за прву). Поље може стајати под наводницима,
  а наводник у њему пише се двапут. Поља раздваја &quot;;&quot; где је децимални знак &quot;,&quot;, иначе
  &quot;,&quot;, или --separator. Текст је Windows-1251, како га пише прозор програма, или UTF-8:
  унос чита као UTF-8 фајл са ознаком редоследа бајтова (BOM) или исправан UTF-8 са
  знаковима ван ASCII, и одбија знак који каса не може да прими. Фајл са мање редова
  оставља остале артикле на почетним вредностима прозора. Унос прво проверава сваки ред
  и не шаље ништа кад је неки одбијен; веза прекинута током уноса пријављује се са бројем
  уписаних артикала. Табела која бар-кодове чита као бројеве губи њихове водеће нуле, а
  дуге пише као 8.60E+12: ту колону поставите као текст пре извоза.

Излазни статус:
  0    готово; за compare: каса одговара фајлу
  1    compare: каса се разликује од фајла
  2    погрешна употреба, фајл који не може да се прочита или упише, или фајл артикала
       који унос одбија (тада се ништа не шаље); и стандардни излаз који не може да се
       упише (пун диск, затворена цев), што се каже на стандардном излазу за грешке, било
       да је посао у каси обављен или не
  3    каса је одбила, у погрешном је режиму или је другог модела
  4    нема одзива касе, веза је прекинута или порт не може да се отвори
  130  прекинуто са Ctrl-C

Пример:
  orvoctl --port ttyUSB0 articles write prices.csv

Окружење:
  LANGUAGE, LC_ALL, LC_MESSAGES, LANG
                           језик текстова: српска ћирилица кад наводе српски
                           (LANG=sr_RS.UTF-8, или LANGUAGE=sr), српска латиница за
                           sr@latin (LANGUAGE=sr@latin), иначе енглески; LANGUAGE
                           има предност
  LC_ALL, LC_NUMERIC, LANG
                           децимални знак цена, а тиме и раздвајач у фајлу артикала
</translation>
    </message>
    <message>
        <source>%1: the line is empty, and an article line has six fields.</source>
        <translation>%1: ред је празан, а ред артикла има шест поља.</translation>
    </message>
    <message>
        <source>%1: the register holds %2 articles, and the file has more lines.</source>
        <translation>%1: каса држи %2 артикала, а фајл има више редова.</translation>
    </message>
    <message>
        <source>%1: the line has %2 field(s), and an article line has six.</source>
        <translation>%1: ред има поља: %2, а ред артикла их има шест.</translation>
    </message>
</context>
</TS>
