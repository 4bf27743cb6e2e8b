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
        <source>Simulated register, for trying the tool</source>
        <translation>Симулирана каса, за пробу програма</translation>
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
  -h, --help               show this help
  -V, --version            show the version

Without --yes, a restore that would change the tax rates, or of a profile of another register
or model, asks on the terminal, and writes nothing of it when there is no terminal.
Ctrl-C gives the running request up, leaves service mode and closes the port.

Exit status:
  0    done; for compare: the register matches the file
  1    compare: the register differs from the file
  2    bad usage, or a file that cannot be read or written
  3    the register refused, or is in the wrong mode or of another model
  4    no answer from the register, the line was lost, or the port would not open
  130  interrupted by Ctrl-C

Example:
  orvoctl --port ttyUSB0 articles write prices.csv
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
  -h, --help               ово упутство
  -V, --version            верзија програма

Без --yes, унос профила који би променио пореске стопе, или профила друге касе или
модела, пита на терминалу, а без терминала то не уписује.
Ctrl-C одустаје од захтева у току, излази из сервисног режима и затвара порт.

Излазни статус:
  0    готово; за compare: каса одговара фајлу
  1    compare: каса се разликује од фајла
  2    погрешна употреба, или фајл који не може да се прочита или упише
  3    каса је одбила, у погрешном је режиму или је другог модела
  4    нема одзива касе, веза је прекинута или порт не може да се отвори
  130  прекинуто са Ctrl-C

Пример:
  orvoctl --port ttyUSB0 articles write prices.csv
</translation>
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
</context>
</TS>
