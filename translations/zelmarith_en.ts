<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="uk">
<context>
    <name>CalcError</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; is not a valid floating point value</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <source>Kпр&gt;0.15 !</source>
        <translation>Kp&gt;0.15 !</translation>
    </message>
    <message>
        <source>Не можу порахувати точно !</source>
        <translation>Cannot calculate exactly !</translation>
    </message>
    <message>
        <source>no unit selected</source>
        <translation>no unit selected</translation>
    </message>
</context>
<context>
    <name>CheckExporter</name>
    <message>
        <source>Немає схеми: немає вдалого розрахунку.</source>
        <translation>No circuit: there is no successful calculation.</translation>
    </message>
    <message>
        <source>Схема поза моделлю, SPICE-модель не записано: </source>
        <translation>Circuit outside the model, SPICE netlist not written: </translation>
    </message>
    <message>
        <source>Схема поза моделлю: графіків немає.</source>
        <translation>Circuit outside the model: no waveforms.</translation>
    </message>
    <message>
        <source>Експорт SPICE</source>
        <translation>SPICE export</translation>
    </message>
    <message>
        <source>SPICE (*.cir);;Усі файли (*)</source>
        <translation>SPICE (*.cir);;All files (*)</translation>
    </message>
    <message>
        <source>Експорт графіків (CSV)</source>
        <translation>Waveform export (CSV)</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Усі файли (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>CheckTab</name>
    <message>
        <source>Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти полів.</source>
        <translation>Simulation input: the values of the last calculation, not the rounded texts of the fields.</translation>
    </message>
    <message>
        <source>Звідки вхідні дані</source>
        <translation>Where the input comes from</translation>
    </message>
    <message>
        <source>Показати:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Показат&amp;и:</source>
        <translation>&amp;Show:</translation>
    </message>
    <message>
        <source>Графіки показують: розрахунок або схему як зібрано</source>
        <translation>The plots show: the calculation or the circuit as built</translation>
    </message>
    <message>
        <source>розрахунок</source>
        <translation>calculation</translation>
    </message>
    <message>
        <source>як зібрано</source>
        <translation>as built</translation>
    </message>
    <message>
        <source>Графік вихідної напруги</source>
        <translation>Output voltage plot</translation>
    </message>
    <message>
        <source>Графік струмів діода та обмотки</source>
        <translation>Diode and winding current plot</translation>
    </message>
    <message>
        <source>Метод і моделювання</source>
        <translation>Method and simulation</translation>
    </message>
    <message>
        <source>Заголовок таблиці порівняння</source>
        <translation>Comparison table heading</translation>
    </message>
    <message>
        <source>Таблиця порівняння з методом</source>
        <translation>Comparison with the method</translation>
    </message>
    <message>
        <source>Червоним: відхилення понад ±5 %, заявлену точність методу.</source>
        <translation>In red: deviations beyond ±5 %, the stated accuracy of the method.</translation>
    </message>
    <message>
        <source>Пояснення позначок</source>
        <translation>What the marks mean</translation>
    </message>
    <message>
        <source>Точна схема: U0 і Kп моделювання дорівнюють заданим</source>
        <translation>Exact circuit: simulated U0 and ripple factor Kp equal the given ones</translation>
    </message>
    <message>
        <source>Заголовок точної схеми</source>
        <translation>Exact circuit heading</translation>
    </message>
    <message>
        <source>Таблиця точної схеми</source>
        <translation>Exact circuit table</translation>
    </message>
    <message>
        <source>Примітка до точної схеми</source>
        <translation>Note on the exact circuit</translation>
    </message>
    <message>
        <source>Зберегти &amp;графіки…</source>
        <translation>Save p&amp;lots…</translation>
    </message>
    <message>
        <source>Зберегти графіки як PNG або SVG</source>
        <translation>Save the plots as PNG or SVG</translation>
    </message>
    <message>
        <source>&amp;Копіювати таблицю</source>
        <translation>Cop&amp;y table</translation>
    </message>
    <message>
        <source>Копіювати таблицю як текст з табуляціями</source>
        <translation>Copy the table as tab-separated text</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Відхилення</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Точна схема</source>
        <translation>Exact circuit</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Вихідна напруга</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>U вих</source>
        <translation>U out</translation>
    </message>
    <message>
        <source>U0 середня</source>
        <translation>U0 mean</translation>
    </message>
    <message>
        <source>Струми</source>
        <translation>Currents</translation>
    </message>
    <message>
        <source>I діода</source>
        <translation>I diode</translation>
    </message>
    <message>
        <source>I обмотки</source>
        <translation>I winding</translation>
    </message>
    <message>
        <source>t, мс</source>
        <translation>t, ms</translation>
    </message>
    <message>
        <source>Графіки моделювання</source>
        <translation>Simulation plots</translation>
    </message>
    <message>
        <source>Не вдалося записати файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Зберегти графіки</source>
        <translation>Save the plots</translation>
    </message>
    <message>
        <source>моделювання</source>
        <translation>simulation</translation>
    </message>
</context>
<context>
    <name>CheckTable</name>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Відхилення</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Точна схема</source>
        <translation>Exact circuit</translation>
    </message>
    <message>
        <source>Різниця</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>CheckTables</name>
    <message>
        <source>-88,8 %, поза ±5 %</source>
        <translation>-88,8 %, outside ±5 %</translation>
    </message>
</context>
<context>
    <name>CheckWindowController</name>
    <message>
        <source>Моделювання</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Вікно моделювання не завантажилось: </source>
        <translation>The simulation window did not load: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Zelmarith, a calculator of mains rectifiers with a capacitor filter.
With an export option, opens DESIGN, calculates once, writes OUT and exits, without a window or a display.</source>
        <translation>Zelmarith, a calculator of mains rectifiers with a capacitor filter.
With an export option, opens DESIGN, calculates once, writes OUT and exits, without a window or a display.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Write the design&apos;s SPICE netlist to OUT (.cir).</source>
        <translation>Write the design&apos;s SPICE netlist to OUT (.cir).</translation>
    </message>
    <message>
        <source>Write the design&apos;s waveforms of two periods to OUT (.csv).</source>
        <translation>Write the design&apos;s waveforms of two periods to OUT (.csv).</translation>
    </message>
    <message>
        <source>Write the design&apos;s schematic to OUT: SVG, or PNG unless OUT ends in .svg.</source>
        <translation>Write the design&apos;s schematic to OUT: SVG, or PNG unless OUT ends in .svg.</translation>
    </message>
    <message>
        <source>Write the printed report to OUT as PDF.</source>
        <translation>Write the printed report to OUT as PDF.</translation>
    </message>
    <message>
        <source>The design file (.zelmarith) to open.</source>
        <translation>The design file (.zelmarith) to open.</translation>
    </message>
    <message>
        <source> Try &apos;zelmarith --help&apos;.</source>
        <translation> Try &apos;zelmarith --help&apos;.</translation>
    </message>
    <message>
        <source>No design file given. Try &apos;zelmarith --help&apos;.</source>
        <translation>No design file given. Try &apos;zelmarith --help&apos;.</translation>
    </message>
    <message>
        <source>More than one design file given.</source>
        <translation>More than one design file given.</translation>
    </message>
    <message>
        <source>--help and --version take no other option and no design. Try &apos;zelmarith --help&apos;.</source>
        <translation>--help and --version take no other option and no design. Try &apos;zelmarith --help&apos;.</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>true or false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>a number</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>expected </source>
        <translation>expected </translation>
    </message>
    <message>
        <source>, found </source>
        <translation>, found </translation>
    </message>
    <message>
        <source>the design</source>
        <translation>the design</translation>
    </message>
    <message>
        <source>the key &quot;</source>
        <translation>the key &quot;</translation>
    </message>
    <message>
        <source>&quot; is missing</source>
        <translation>&quot; is missing</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>the text is not valid Unicode</source>
        <translation>the text is not valid Unicode</translation>
    </message>
    <message>
        <source>the text is longer than </source>
        <translation>the text is longer than </translation>
    </message>
    <message>
        <source> characters (</source>
        <translation> characters (</translation>
    </message>
    <message>
        <source>an integer</source>
        <translation>an integer</translation>
    </message>
    <message>
        <source>expected an integer, found </source>
        <translation>expected an integer, found </translation>
    </message>
    <message>
        <source> is out of range (</source>
        <translation> is out of range (</translation>
    </message>
    <message>
        <source> to </source>
        <translation> to </translation>
    </message>
    <message>
        <source>&quot; is not the figure of the built-in diode </source>
        <translation>&quot; is not the figure of the built-in diode </translation>
    </message>
    <message>
        <source>&quot; is not the figure of the built-in regulator </source>
        <translation>&quot; is not the figure of the built-in regulator </translation>
    </message>
    <message>
        <source> (it has none)</source>
        <translation> (it has none)</translation>
    </message>
    <message>
        <source>kind 1 (a part of the table) needs a part name</source>
        <translation>kind 1 (a part of the table) needs a part name</translation>
    </message>
    <message>
        <source>&quot; is named, but kind </source>
        <translation>&quot; is named, but kind </translation>
    </message>
    <message>
        <source> is not a part of the table</source>
        <translation> is not a part of the table</translation>
    </message>
    <message>
        <source>&quot; is no mounting (mica, pad or typed)</source>
        <translation>&quot; is no mounting (mica, pad or typed)</translation>
    </message>
    <message>
        <source>a figure is given only for the mounting &quot;typed&quot;</source>
        <translation>a figure is given only for the mounting &quot;typed&quot;</translation>
    </message>
    <message>
        <source>: the text is longer than </source>
        <translation>: the text is longer than </translation>
    </message>
    <message>
        <source>the file holds more than </source>
        <translation>the file holds more than </translation>
    </message>
    <message>
        <source> keys, so it is not read</source>
        <translation> keys, so it is not read</translation>
    </message>
    <message>
        <source>not JSON (</source>
        <translation>not JSON (</translation>
    </message>
    <message>
        <source> at byte </source>
        <translation> at byte </translation>
    </message>
    <message>
        <source>expected an object at the top, found a list</source>
        <translation>expected an object at the top, found a list</translation>
    </message>
    <message>
        <source>the key is given twice</source>
        <translation>the key is given twice</translation>
    </message>
    <message>
        <source>not a Zelmarith design: the key &quot;format&quot; is missing</source>
        <translation>not a Zelmarith design: the key &quot;format&quot; is missing</translation>
    </message>
    <message>
        <source>&quot; is not &quot;</source>
        <translation>&quot; is not &quot;</translation>
    </message>
    <message>
        <source>the key &quot;version&quot; is missing</source>
        <translation>the key &quot;version&quot; is missing</translation>
    </message>
    <message>
        <source>version </source>
        <translation>version </translation>
    </message>
    <message>
        <source> is not supported (this program reads versions </source>
        <translation> is not supported (this program reads versions </translation>
    </message>
    <message>
        <source>expected &quot;,&quot; or &quot;.&quot;, found &quot;</source>
        <translation>expected &quot;,&quot; or &quot;.&quot;, found &quot;</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>something else</translation>
    </message>
    <message>
        <source>this is </source>
        <translation>this is </translation>
    </message>
    <message>
        <source>, not a regular file</source>
        <translation>, not a regular file</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>this is a folder, not a file</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>the file is larger than 16 MB (</source>
        <translation>the file is larger than 16 MB (</translation>
    </message>
    <message>
        <source> bytes), so it is not read</source>
        <translation> bytes), so it is not read</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>cannot be opened: </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>cannot be read: </translation>
    </message>
    <message>
        <source>the file is larger than 16 MB, so it is not read</source>
        <translation>the file is larger than 16 MB, so it is not read</translation>
    </message>
    <message>
        <source>cannot be written: </source>
        <translation>cannot be written: </translation>
    </message>
    <message>
        <source>The design &quot;</source>
        <translation>The design &quot;</translation>
    </message>
    <message>
        <source>&quot; was not opened:<byte value="xd"/></source>
        <translation>&quot; was not opened:<byte value="xd"/></translation>
    </message>
    <message>
        <source>The design was not saved to &quot;</source>
        <translation>The design was not saved to &quot;</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>немає місця на диску</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>немає дозволу</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>це тека</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>теки не існує</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>Не вдалося записати файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>це пристрій, а не звичайний файл</source>
        <translation>this is a device, not a regular file</translation>
    </message>
    <message>
        <source>це канал (FIFO), а не звичайний файл</source>
        <translation>this is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>це сокет, а не звичайний файл</source>
        <translation>this is a socket, not a regular file</translation>
    </message>
    <message>
        <source>це не звичайний файл</source>
        <translation>this is not a regular file</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Проєкти Zelmarith (*.%1)</source>
        <translation>Zelmarith designs (*.%1)</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>SPICE netlist…</source>
        <translation>SPICE netlist…</translation>
    </message>
    <message>
        <source>Waveforms (CSV)…</source>
        <translation>Waveforms (CSV)…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>Nil</source>
        <translation>Nil</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Підібрати деталі</source>
        <translation>Suggest parts</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Мова</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Як у системі</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Exit now?</source>
        <translation>Exit now?</translation>
    </message>
    <message>
        <source> Програма призначена для<byte value="xd"/>   розрахунку випрямлячів</source>
        <translation> The program is intended for<byte value="xd"/>   designing rectifiers</translation>
    </message>
    <message>
        <source> Автор програми<byte value="xd"/>Ворпелінд</source>
        <translation> Author of the program<byte value="xd"/>Vorpelind</translation>
    </message>
    <message>
        <source>Відкрити</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Зберегти як</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>Mains</name>
    <message>
        <source>Допуск мережі вниз</source>
        <translation>Mains tolerance down</translation>
    </message>
    <message>
        <source>Допуск мережі вгору</source>
        <translation>Mains tolerance up</translation>
    </message>
    <message>
        <source>%1: не задано</source>
        <translation>%1: not given</translation>
    </message>
    <message>
        <source>%1: не число</source>
        <translation>%1: not a number</translation>
    </message>
    <message>
        <source>%1: число завелике</source>
        <translation>%1: number too large</translation>
    </message>
    <message>
        <source>Кути мережі не пораховано: %1.</source>
        <translation>The mains corners are not worked out: %1.</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Netlist</name>
    <message>
        <source>Zelmarith: the rectifier&apos;s check as a SPICE netlist; run it with ngspice -b FILE</source>
        <translation>Zelmarith: the rectifier&apos;s check as a SPICE netlist; run it with ngspice -b FILE</translation>
    </message>
    <message>
        <source>Design: %1</source>
        <translation>Design: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Inputs:</source>
        <translation>Inputs:</translation>
    </message>
    <message>
        <source>Circuit: single-phase half-wave, one diode</source>
        <translation>Circuit: single-phase half-wave, one diode</translation>
    </message>
    <message>
        <source>Circuit: two-phase, a centre-tapped winding (two halves in antiphase), two diodes</source>
        <translation>Circuit: two-phase, a centre-tapped winding (two halves in antiphase), two diodes</translation>
    </message>
    <message>
        <source>Circuit: bridge, four diodes (two conduct in series)</source>
        <translation>Circuit: bridge, four diodes (two conduct in series)</translation>
    </message>
    <message>
        <source>Circuit: symmetric voltage doubler, two diodes, two capacitors, the winding into their midpoint</source>
        <translation>Circuit: symmetric voltage doubler, two diodes, two capacitors, the winding into their midpoint</translation>
    </message>
    <message>
        <source>Model of the check: e(t) = sqrt(2)*U2hh*sin(2*pi*F*t) behind the winding&apos;s
  resistance, diodes of threshold VT0 and slope rT, ideal when off, C0 (each of
  the doubler&apos;s two), load Rn:
  U2hh = %1 V, Rtr = %2 Ohm = winding %3 Ohm + %4 x rT,
  VT0 = DUpr = %5 V, rT = %6 Ohm, C0 = %7 uF, Rn = %8 Ohm, F = %9 Hz</source>
        <translation>Model of the check: e(t) = sqrt(2)*U2hh*sin(2*pi*F*t) behind the winding&apos;s
  resistance, diodes of threshold VT0 and slope rT, ideal when off, C0 (each of
  the doubler&apos;s two), load Rn:
  U2hh = %1 V, Rtr = %2 Ohm = winding %3 Ohm + %4 x rT,
  VT0 = DUpr = %5 V, rT = %6 Ohm, C0 = %7 uF, Rn = %8 Ohm, F = %9 Hz</translation>
    </message>
    <message>
        <source>  The load draws a constant IL = %1 A in place of Rn (the check&apos;s Rn is the switch-on surge&apos;s alone).</source>
        <translation>  The load draws a constant IL = %1 A in place of Rn (the check&apos;s Rn is the switch-on surge&apos;s alone).</translation>
    </message>
    <message>
        <source>Each diode: a source VT0 (the threshold; its current is the diode&apos;s), a resistor
  rT (the slope, left out when 0) and a SPICE diode so steep (emission
  coefficient N below) that its own drop N*Vt*ln(1+I/IS) at %1 x the peak current
  is %2 of U0, and IS = %3 of the peak current leaks when off.
  An exponential junction rather than a switch: Newton&apos;s method, with the
  junction&apos;s step limiting, converges on it where a switch between two
  resistances makes the iterations jump between its states. ABSTOL is %4 of
  the peak current: at the default 1e-12 A the rounding of the branch currents
  beside a junction of conductance I/(N*Vt) never meets it and the step collapses.
  GMIN, the conductance across each junction, leaks %5 of the peak current
  at U0: the default 1e-12 S would load a high-voltage, high-resistance output.</source>
        <translation>Each diode: a source VT0 (the threshold; its current is the diode&apos;s), a resistor
  rT (the slope, left out when 0) and a SPICE diode so steep (emission
  coefficient N below) that its own drop N*Vt*ln(1+I/IS) at %1 x the peak current
  is %2 of U0, and IS = %3 of the peak current leaks when off.
  An exponential junction rather than a switch: Newton&apos;s method, with the
  junction&apos;s step limiting, converges on it where a switch between two
  resistances makes the iterations jump between its states. ABSTOL is %4 of
  the peak current: at the default 1e-12 A the rounding of the branch currents
  beside a junction of conductance I/(N*Vt) never meets it and the step collapses.
  GMIN, the conductance across each junction, leaks %5 of the peak current
  at U0: the default 1e-12 S would load a high-voltage, high-resistance output.</translation>
    </message>
    <message>
        <source>  The winding floats while no diode conducts: RC1..RC4 of 1e6 x Rn centre it between the rails.</source>
        <translation>  The winding floats while no diode conducts: RC1..RC4 of 1e6 x Rn centre it between the rails.</translation>
    </message>
    <message>
        <source>Time: the capacitors start at the engine&apos;s steady-state voltages at t = 0 (IC=,
  uic), so the run starts in the periodic state; %1 periods are run, and the
  measures taken over the last, after %2 periods in which what is left of the start
  (the exponential diodes&apos; small difference, the first steps) has decayed. The
  step is at most T/%3, for the peaks and the ripple to 1e-5.
  First order (maxord=1): where Rtr*C is shorter than a step, a diode&apos;s current
  rises at its switch-on faster than any step follows, and a second-order
  formula overshoots such a corner by half its change of slope, however short
  the step. Each capacitor stands on a source of its mean voltage (VC1, and the
  doubler&apos;s VC2), so that the step is held to the charge that moves, not to
  reltol of the whole charge, which allows a voltage error of reltol*U0 and so
  a current error of reltol*U0/Rtr.</source>
        <translation>Time: the capacitors start at the engine&apos;s steady-state voltages at t = 0 (IC=,
  uic), so the run starts in the periodic state; %1 periods are run, and the
  measures taken over the last, after %2 periods in which what is left of the start
  (the exponential diodes&apos; small difference, the first steps) has decayed. The
  step is at most T/%3, for the peaks and the ripple to 1e-5.
  First order (maxord=1): where Rtr*C is shorter than a step, a diode&apos;s current
  rises at its switch-on faster than any step follows, and a second-order
  formula overshoots such a corner by half its change of slope, however short
  the step. Each capacitor stands on a source of its mean voltage (VC1, and the
  doubler&apos;s VC2), so that the step is held to the charge that moves, not to
  reltol of the whole charge, which allows a voltage error of reltol*U0 and so
  a current error of reltol*U0/Rtr.</translation>
    </message>
    <message>
        <source>The winding&apos;s resistance and the diodes&apos; slopes as HW and HT, voltages rw*I(VW)
  and rT*I(VT) in their branches: a resistor&apos;s current taken as the difference
  of two node voltages near U0 over a small resistance is rounding, and
  Newton&apos;s method never settles on it.</source>
        <translation>The winding&apos;s resistance and the diodes&apos; slopes as HW and HT, voltages rw*I(VW)
  and rT*I(VT) in their branches: a resistor&apos;s current taken as the difference
  of two node voltages near U0 over a small resistance is rounding, and
  Newton&apos;s method never settles on it.</translation>
    </message>
    <message>
        <source>The winding, the diode, the capacitor and the load</source>
        <translation>The winding, the diode, the capacitor and the load</translation>
    </message>
    <message>
        <source>The two halves of the winding from the centre tap (node 0), in antiphase</source>
        <translation>The two halves of the winding from the centre tap (node 0), in antiphase</translation>
    </message>
    <message>
        <source>The winding from w2 to w1, and the bridge onto the rails out and 0</source>
        <translation>The winding from w2 to w1, and the bridge onto the rails out and 0</translation>
    </message>
    <message>
        <source>The winding from the capacitors&apos; midpoint mid; D1 charges C1, D2 charges C2</source>
        <translation>The winding from the capacitors&apos; midpoint mid; D1 charges C1, D2 charges C2</translation>
    </message>
    <message>
        <source>The reverse voltage of the diode of the figures, as a node for .meas</source>
        <translation>The reverse voltage of the diode of the figures, as a node for .meas</translation>
    </message>
    <message>
        <source>Over the last period, in V and A: the mean output, its peak-to-peak ripple,
D1&apos;s peak and mean current, the winding&apos;s (VW1&apos;s) rms current, the reverse peak</source>
        <translation>Over the last period, in V and A: the mean output, its peak-to-peak ripple,
D1&apos;s peak and mean current, the winding&apos;s (VW1&apos;s) rms current, the reverse peak</translation>
    </message>
    <message>
        <source>The means as integrals times F: AVG sums the samples, off by parts in 1e4 at
these steps, where INTEG takes the trapezoids</source>
        <translation>The means as integrals times F: AVG sums the samples, off by parts in 1e4 at
these steps, where INTEG takes the trapezoids</translation>
    </message>
</context>
<context>
    <name>NetlistError</name>
    <message>
        <source>the output falls to 0 or below under IL = %1</source>
        <translation>the output falls to 0 or below under IL = %1</translation>
    </message>
    <message>
        <source>Rtr must be at least the diodes&apos; slopes in series (k*rT): rT = %1</source>
        <translation>Rtr must be at least the diodes&apos; slopes in series (k*rT): rT = %1</translation>
    </message>
    <message>
        <source>%1 must not be negative: %2</source>
        <translation>%1 must not be negative: %2</translation>
    </message>
    <message>
        <source>%1 must be positive: %2</source>
        <translation>%1 must be positive: %2</translation>
    </message>
    <message>
        <source>%1 is not finite</source>
        <translation>%1 is not finite</translation>
    </message>
    <message>
        <source>rT must be zero or positive and finite: %1</source>
        <translation>rT must be zero or positive and finite: %1</translation>
    </message>
    <message>
        <source>the netlist&apos;s values overflow a double</source>
        <translation>the netlist&apos;s values overflow a double</translation>
    </message>
</context>
<context>
    <name>NgspiceCheck</name>
    <message>
        <source>ngspice не встановлено: sudo apt install </source>
        <translation>ngspice is not installed: sudo apt install </translation>
    </message>
    <message>
        <source>Скасувати</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Перевірити в ngspice</source>
        <translation>Check in &amp;ngspice</translation>
    </message>
    <message>
        <source>Схема змінилась: перевірку в ngspice зупинено.</source>
        <translation>The circuit changed: the ngspice check was stopped.</translation>
    </message>
    <message>
        <source>Перевірку в ngspice скасовано.</source>
        <translation>The ngspice check was cancelled.</translation>
    </message>
    <message>
        <source>Схема поза моделлю: </source>
        <translation>Circuit outside the model: </translation>
    </message>
    <message>
        <source>ngspice рахує…</source>
        <translation>ngspice is running…</translation>
    </message>
    <message>
        <source>ngspice не надрукував величин </source>
        <translation>ngspice did not print the quantities </translation>
    </message>
    <message>
        <source>; таблицю не змінено.</source>
        <translation>; the table is unchanged.</translation>
    </message>
    <message>
        <source>, поза ±</source>
        <translation>, outside ±</translation>
    </message>
    <message>
        <source> Аналіз тривав </source>
        <translation> The analysis took </translation>
    </message>
    <message>
        <source> с.</source>
        <translation> s.</translation>
    </message>
    <message>
        <source>ngspice підтверджує модель програми: U0 у межах ±</source>
        <translation>ngspice confirms the program&apos;s model: U0 within ±</translation>
    </message>
    <message>
        <source> %, решта у межах ±</source>
        <translation> %, the rest within ±</translation>
    </message>
    <message>
        <source>ngspice розходиться з моделлю програми понад допуск: </source>
        <translation>ngspice differs from the program&apos;s model beyond the tolerance: </translation>
    </message>
    <message>
        <source>Тимчасовий файл для ngspice не записано: %1.</source>
        <translation>The temporary file for ngspice could not be written: %1.</translation>
    </message>
</context>
<context>
    <name>NgspiceRunner</name>
    <message>
        <source>ngspice завершився аварійно; таблицю не змінено.</source>
        <translation>ngspice crashed; the table is unchanged.</translation>
    </message>
    <message>
        <source>ngspice завершився з кодом </source>
        <translation>ngspice exited with code </translation>
    </message>
    <message>
        <source>; таблицю не змінено.</source>
        <translation>; the table is unchanged.</translation>
    </message>
    <message>
        <source>ngspice не запустився: </source>
        <translation>ngspice did not start: </translation>
    </message>
    <message>
        <source>ngspice не закінчив за </source>
        <translation>ngspice did not finish within </translation>
    </message>
    <message>
        <source> с: перевірку зупинено.</source>
        <translation> s: the check was stopped.</translation>
    </message>
    <message>
        <source>ngspice надрукував понад </source>
        <translation>ngspice printed more than </translation>
    </message>
    <message>
        <source> МБ: перевірку зупинено.</source>
        <translation> MB: the check was stopped.</translation>
    </message>
</context>
<context>
    <name>PartsEntry</name>
    <message>
        <source>U2н</source>
        <translation>U2n</translation>
    </message>
    <message>
        <source>&amp;U2н</source>
        <translation>U2&amp;n</translation>
    </message>
    <message>
        <source>номінальна, під навантаженням</source>
        <translation>rated, on load</translation>
    </message>
    <message>
        <source>Номінальна напруга вторинної обмотки під навантаженням, вольт; у двофазній схемі — кожної половини</source>
        <translation>Rated secondary voltage on load, volts; in the centre-tapped circuit, of each half</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>&amp;S</source>
        <translation>&amp;S</translation>
    </message>
    <message>
        <source>уся вторинна обмотка</source>
        <translation>whole secondary</translation>
    </message>
    <message>
        <source>Номінальна потужність вторинної обмотки, вольт-ампер</source>
        <translation>Rated power of the secondary winding, volt-amperes</translation>
    </message>
    <message>
        <source>Регулювання</source>
        <translation>Regulation</translation>
    </message>
    <message>
        <source>&amp;Регулювання напруги</source>
        <translation>&amp;Regulation</translation>
    </message>
    <message>
        <source>Регулювання напруги трансформатора, відсотків</source>
        <translation>Voltage regulation of the transformer, per cent</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Ємність конденсатора, мікрофарад</source>
        <translation>Reservoir capacitance, microfarads</translation>
    </message>
    <message>
        <source>Допуск ємності</source>
        <translation>Capacitance tolerance</translation>
    </message>
    <message>
        <source>Допуск &amp;ємності</source>
        <translation>Capacitance to&amp;lerance</translation>
    </message>
    <message>
        <source>Допуск ємності, відсотків</source>
        <translation>Capacitance tolerance, per cent</translation>
    </message>
    <message>
        <source>UC</source>
        <translation>UC</translation>
    </message>
    <message>
        <source>&amp;Номінальна напруга UC</source>
        <translation>Rate&amp;d voltage UC</translation>
    </message>
    <message>
        <source>Номінальна напруга конденсатора, вольт</source>
        <translation>Rated voltage of the capacitor, volts</translation>
    </message>
    <message>
        <source>IC</source>
        <translation>IC</translation>
    </message>
    <message>
        <source>Струм пульсацій &amp;IC</source>
        <translation>Ripple current &amp;IC</translation>
    </message>
    <message>
        <source>необов&apos;язково</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Допустимий діючий струм пульсацій конденсатора, ампер, необов&apos;язково</source>
        <translation>Rated RMS ripple current of the capacitor, amperes, optional</translation>
    </message>
    <message>
        <source>VRRM</source>
        <translation>VRRM</translation>
    </message>
    <message>
        <source>&amp;VRRM</source>
        <translation>&amp;VRRM</translation>
    </message>
    <message>
        <source>Повторювана зворотна напруга діода VRRM, вольт</source>
        <translation>Repetitive peak reverse voltage of the diode VRRM, volts</translation>
    </message>
    <message>
        <source>IF(AV)</source>
        <translation>IF(AV)</translation>
    </message>
    <message>
        <source>IF(&amp;AV)</source>
        <translation>IF(&amp;AV)</translation>
    </message>
    <message>
        <source>Середній прямий струм діода IF(AV), ампер</source>
        <translation>Average forward current of the diode IF(AV), amperes</translation>
    </message>
    <message>
        <source>IFSM</source>
        <translation>IFSM</translation>
    </message>
    <message>
        <source>IFS&amp;M</source>
        <translation>IFS&amp;M</translation>
    </message>
    <message>
        <source>Ударний прямий струм діода IFSM, ампер</source>
        <translation>Surge forward current of the diode IFSM, amperes</translation>
    </message>
    <message>
        <source>IF точки 1</source>
        <translation>IF of point 1</translation>
    </message>
    <message>
        <source>Точка &amp;1: IF</source>
        <translation>Point &amp;1: IF</translation>
    </message>
    <message>
        <source>Перша точка прямої характеристики: струм, ампер</source>
        <translation>First point of the forward characteristic: current, amperes</translation>
    </message>
    <message>
        <source>VF точки 1</source>
        <translation>VF of point 1</translation>
    </message>
    <message>
        <source>Точка 1: V&amp;F</source>
        <translation>Point 1: V&amp;F</translation>
    </message>
    <message>
        <source>Перша точка прямої характеристики: напруга, вольт</source>
        <translation>First point of the forward characteristic: voltage, volts</translation>
    </message>
    <message>
        <source>IF точки 2</source>
        <translation>IF of point 2</translation>
    </message>
    <message>
        <source>Точка &amp;2: IF</source>
        <translation>Point &amp;2: IF</translation>
    </message>
    <message>
        <source>Друга точка прямої характеристики: струм, ампер, необов&apos;язково</source>
        <translation>Second point of the forward characteristic: current, amperes, optional</translation>
    </message>
    <message>
        <source>VF точки 2</source>
        <translation>VF of point 2</translation>
    </message>
    <message>
        <source>То&amp;чка 2: VF</source>
        <translation>P&amp;oint 2: VF</translation>
    </message>
    <message>
        <source>Друга точка прямої характеристики: напруга, вольт</source>
        <translation>Second point of the forward characteristic: voltage, volts</translation>
    </message>
    <message>
        <source>Запас</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>&amp;Запас за напругою</source>
        <translation>Voltag&amp;e margin</translation>
    </message>
    <message>
        <source>Запас для номінальних напруг, відсотків</source>
        <translation>Margin on the rated voltages, per cent</translation>
    </message>
    <message>
        <source>у под&amp;воювачі — кожен з двох</source>
        <translation>in the dou&amp;bler, each of the two</translation>
    </message>
</context>
<context>
    <name>PartsPage</name>
    <message>
        <source>, поза </source>
        <translation>, outside </translation>
    </message>
    <message>
        <source>виконано</source>
        <translation>met</translation>
    </message>
    <message>
        <source>бракує </source>
        <translation>short by </translation>
    </message>
    <message>
        <source> (мережа </source>
        <translation> (mains </translation>
    </message>
    <message>
        <source>, C − допуск)</source>
        <translation>, C − tolerance)</translation>
    </message>
    <message>
        <source>U2хх, В</source>
        <translation>U2nl, V</translation>
    </message>
    <message>
        <source>Rtr, Ом</source>
        <translation>Rtr, Ω</translation>
    </message>
    <message>
        <source>Upr, В</source>
        <translation>Upr, V</translation>
    </message>
    <message>
        <source>C0, мкФ</source>
        <translation>C0, µF</translation>
    </message>
    <message>
        <source>U0, В</source>
        <translation>U0, V</translation>
    </message>
    <message>
        <source>Kп, в.о.</source>
        <translation>Kp, p.u.</translation>
    </message>
    <message>
        <source>Im діода, A</source>
        <translation>Im diode, A</translation>
    </message>
    <message>
        <source>Isr діода, A</source>
        <translation>Isr diode, A</translation>
    </message>
    <message>
        <source>Uobr діода, В</source>
        <translation>Uobr diode, V</translation>
    </message>
    <message>
        <source>I2 обмотки, A</source>
        <translation>I2 winding, A</translation>
    </message>
    <message>
        <source>Iдіюч конденсатора, A</source>
        <translation>Irms capacitor, A</translation>
    </message>
    <message>
        <source>Потужність обмотки, В·А</source>
        <translation>Winding power, VA</translation>
    </message>
    <message>
        <source>Iмакс діода при ввімкненні, A</source>
        <translation>Imax diode at switch-on, A</translation>
    </message>
    <message>
        <source>U0 мін</source>
        <translation>U0 min</translation>
    </message>
    <message>
        <source>, В</source>
        <translation>, V</translation>
    </message>
    <message>
        <source>Kп макс</source>
        <translation>Kp max</translation>
    </message>
    <message>
        <source>U0 макс</source>
        <translation>U0 max</translation>
    </message>
    <message>
        <source>Uobr макс</source>
        <translation>Uobr max</translation>
    </message>
    <message>
        <source>U вих найменша миттєва</source>
        <translation>U out lowest instantaneous</translation>
    </message>
    <message>
        <source>Uc без навантаження</source>
        <translation>Uc without load</translation>
    </message>
    <message>
        <source>Uobr без навантаження</source>
        <translation>Uobr without load</translation>
    </message>
    <message>
        <source>Напруга конденсатора, В</source>
        <translation>Capacitor voltage, V</translation>
    </message>
    <message>
        <source>Струм пульсацій конденсатора, A</source>
        <translation>Capacitor ripple current, A</translation>
    </message>
    <message>
        <source>Зворотна напруга діода VRRM, В</source>
        <translation>Diode reverse voltage VRRM, V</translation>
    </message>
    <message>
        <source>Середній струм діода IF(AV) (Isr / </source>
        <translation>Diode average forward current IF(AV) (Isr / </translation>
    </message>
    <message>
        <source>Ударний струм діода IFSM, A</source>
        <translation>Diode surge current IFSM, A</translation>
    </message>
    <message>
        <source>Потужність трансформатора, В·А</source>
        <translation>Transformer rating, VA</translation>
    </message>
    <message>
        <source>Струм обмотки I2, A</source>
        <translation>Winding current I2, A</translation>
    </message>
    <message>
        <source>навантаження </source>
        <translation>load </translation>
    </message>
    <message>
        <source>U0 (задана | як зібрано), В</source>
        <translation>U0 (given | as built), V</translation>
    </message>
    <message>
        <source>Kп (задана | як зібрано)</source>
        <translation>Kp (given | as built)</translation>
    </message>
    <message>
        <source>◀ обрано</source>
        <translation>◀ chosen</translation>
    </message>
    <message>
        <source>, не оцінюється: вихід дає стабілізатор</source>
        <translation>, not judged: the regulator sets the output</translation>
    </message>
    <message>
        <source>Струм пульсацій конденсатора (%1, %2 Гц), A</source>
        <translation>Capacitor ripple current (%1, %2 Hz), A</translation>
    </message>
    <message>
        <source>Ресурс конденсатора при Ta = %1 °C, років</source>
        <translation>Capacitor life at Ta = %1 °C, years</translation>
    </message>
</context>
<context>
    <name>PartsPresenter</name>
    <message>
        <source>Немає вдалого розрахунку: немає схеми, яку зібрати з деталей.</source>
        <translation>No successful calculation: there is no circuit to build from parts.</translation>
    </message>
    <message>
        <source>Схема розрахунку поза моделлю: зібрати її з деталей неможливо.</source>
        <translation>The calculation&apos;s circuit is outside the model: it cannot be built from parts.</translation>
    </message>
    <message>
        <source>Деталі не задано повністю (сторінка «Деталі»): </source>
        <translation>The parts are not complete (the Parts page): </translation>
    </message>
    <message>
        <source>Підібрати деталі неможливо: </source>
        <translation>Parts cannot be suggested: </translation>
    </message>
    <message>
        <source>Uвх − Uвих</source>
        <translation>Uin − Uout</translation>
    </message>
    <message>
        <source>Uвх</source>
        <translation>Uin</translation>
    </message>
    <message>
        <source>без навантаги за мережі %1 %2 = %3 В, а допустимо до %4 В.</source>
        <translation>without load at mains %1, %2 = %3 V, where up to %4 V is allowed.</translation>
    </message>
    <message>
        <source>Жодна стандартна напруга не дає стабілізатору і запасу, і межі входу: узято найменшу із запасом; %1</source>
        <translation>No standard voltage gives the regulator both its headroom and its input limit: the lowest with headroom is taken; %1</translation>
    </message>
    <message>
        <source>Жодна придатна стандартна напруга не тримає межі входу стабілізатора: %1</source>
        <translation>No suitable standard voltage keeps within the regulator&apos;s input limit: %1</translation>
    </message>
</context>
<context>
    <name>PartsProblem</name>
    <message>
        <source>%1: не задано</source>
        <translation>%1: not given</translation>
    </message>
    <message>
        <source>%1 = «%2»: не число</source>
        <translation>%1 = “%2”: not a number</translation>
    </message>
    <message>
        <source>%1 = «%2»: число завелике</source>
        <translation>%1 = “%2”: number too large</translation>
    </message>
    <message>
        <source>%1: має бути скінченним числом</source>
        <translation>%1: must be a finite number</translation>
    </message>
    <message>
        <source>%1: має бути скінченним додатним числом</source>
        <translation>%1: must be a finite positive number</translation>
    </message>
    <message>
        <source>%1: має бути додатним числом</source>
        <translation>%1: must be positive</translation>
    </message>
    <message>
        <source>%1: не може бути від&apos;ємним</source>
        <translation>%1: must not be negative</translation>
    </message>
    <message>
        <source>%1: має бути меншим за %2</source>
        <translation>%1: must be less than %2</translation>
    </message>
    <message>
        <source>%1: поза межами моделі, має бути не меншим за %2</source>
        <translation>%1: outside the model, must be at least %2</translation>
    </message>
    <message>
        <source>%1: поза межами моделі, має бути не більшим за %2</source>
        <translation>%1: outside the model, must be at most %2</translation>
    </message>
    <message>
        <source>%1: поза межами моделі, має бути від %2 до %3</source>
        <translation>%1: outside the model, must be from %2 to %3</translation>
    </message>
    <message>
        <source>%1: не задано, а %2 задано (точка — це струм і напруга)</source>
        <translation>%1: not given, but %2 is (a point is a current and a voltage)</translation>
    </message>
    <message>
        <source>%1: не задано, а друга точка задана (спершу перша точка)</source>
        <translation>%1: not given, but the second point is (the first point comes first)</translation>
    </message>
    <message>
        <source>%1: має бути більшим за %2</source>
        <translation>%1: must be greater than %2</translation>
    </message>
    <message>
        <source>%1: пряма напруга має зростати зі струмом (rT = %2 Ом)</source>
        <translation>%1: the forward voltage must rise with the current (rT = %2 Ω)</translation>
    </message>
    <message>
        <source>%1: поріг VT0 = %2 В від&apos;ємний</source>
        <translation>%1: the threshold VT0 = %2 V is negative</translation>
    </message>
    <message>
        <source>Діод «%1»: немає у вбудованій таблиці</source>
        <translation>Diode “%1”: not in the built-in table</translation>
    </message>
    <message>
        <source>Стабілізатор «%1»: немає у вбудованій таблиці</source>
        <translation>Regulator “%1”: not in the built-in table</translation>
    </message>
    <message>
        <source>%1 і %2 задано обидві: потрібна одна з двох</source>
        <translation>%1 and %2 are both given: one of the two is needed</translation>
    </message>
    <message>
        <source>%1 і %2: не задано жодної (потрібна одна з двох)</source>
        <translation>%1 and %2: neither is given (one of the two is needed)</translation>
    </message>
    <message>
        <source>%1 розрахунку: не є скінченним числом</source>
        <translation>%1 of the calculation: not a finite number</translation>
    </message>
    <message>
        <source>%1 розрахунку: має бути додатним числом</source>
        <translation>%1 of the calculation: must be positive</translation>
    </message>
    <message>
        <source>Схема з такими деталями поза моделлю: %1 не є скінченним числом</source>
        <translation>The circuit with these parts is outside the model: %1 is not a finite number</translation>
    </message>
    <message>
        <source>Схема з такими деталями поза моделлю: %1 = %2</source>
        <translation>The circuit with these parts is outside the model: %1 = %2</translation>
    </message>
    <message>
        <source>Схема з такими деталями поза моделлю: під струмом IL = %1 A вихідна напруга падає до 0</source>
        <translation>The circuit with these parts is outside the model: at IL = %1 A the output voltage falls to 0</translation>
    </message>
    <message>
        <source>Схема з такими деталями поза моделлю: її величини виходять за межі чисел</source>
        <translation>The circuit with these parts is outside the model: its quantities overflow the range of numbers</translation>
    </message>
    <message>
        <source>Навантажувальна характеристика: не вибрано стабілізатор</source>
        <translation>Load characteristic: no regulator chosen</translation>
    </message>
    <message>
        <source>Підібрати деталі неможливо: початкова ємність %1 мкФ більша за 1 Ф</source>
        <translation>Parts cannot be suggested: the starting capacitance %1 µF is above 1 F</translation>
    </message>
    <message>
        <source>Підібрати деталі неможливо: за жодної стандартної напруги жодна стандартна потужність до 2000 В·А не витримує струму обмотки</source>
        <translation>Parts cannot be suggested: at no standard voltage does any standard rating up to 2000 VA carry the winding current</translation>
    </message>
    <message>
        <source>Підібрати деталі неможливо: жодна ємність ряду E12 до 1 Ф не дає Kп ≤ %1</source>
        <translation>Parts cannot be suggested: no E12 capacitance up to 1 F gives Kp ≤ %1</translation>
    </message>
    <message>
        <source>Підібрати деталі неможливо: з ємністю %1 мкФ жодна стандартна потужність до 2000 В·А не витримує струму обмотки</source>
        <translation>Parts cannot be suggested: with %1 µF no standard rating up to 2000 VA carries the winding current</translation>
    </message>
    <message>
        <source>Монтаж «%1»: невідомий</source>
        <translation>Mounting “%1”: unknown</translation>
    </message>
    <message>
        <source>%1: має бути нижчою за %2 = %3</source>
        <translation>%1: must be below %2 = %3</translation>
    </message>
    <message>
        <source>%1: має бути більшим за %2 = %3</source>
        <translation>%1: must be greater than %2 = %3</translation>
    </message>
    <message>
        <source>Допуск мережі вниз</source>
        <translation>Mains tolerance down</translation>
    </message>
    <message>
        <source>Допуск мережі вгору</source>
        <translation>Mains tolerance up</translation>
    </message>
    <message>
        <source>має бути від 0 до менше %1 %</source>
        <translation>must be from 0 to less than %1 %</translation>
    </message>
    <message>
        <source>має бути від 0 до %1 %</source>
        <translation>must be from 0 to %1 %</translation>
    </message>
</context>
<context>
    <name>PartsTab</name>
    <message>
        <source>Трансформатор (за паспортом)</source>
        <translation>Transformer (from its data sheet)</translation>
    </message>
    <message>
        <source>Малі трансформатори (до ~30 В·А) часто мають 20–30 %; беріть число з паспорта.</source>
        <translation>Small transformers (up to ~30 VA) often have 20–30 %; take the figure from the data sheet.</translation>
    </message>
    <message>
        <source>Підказка до регулювання напруги</source>
        <translation>Hint on the voltage regulation</translation>
    </message>
    <message>
        <source>Конденсатор</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Діод</source>
        <translation>Diode</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;Тип</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>Діод: з вбудованої таблиці або власний</source>
        <translation>Diode: from the built-in table or your own</translation>
    </message>
    <message>
        <source>Запас</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Помилка в деталях</source>
        <translation>Error in the parts</translation>
    </message>
    <message>
        <source>Підібрати стандартні деталі для розрахунку</source>
        <translation>Suggest standard parts for the calculation</translation>
    </message>
    <message>
        <source>Стан перевірки деталей</source>
        <translation>State of the parts check</translation>
    </message>
    <message>
        <source>Схема як зібрано з цих деталей</source>
        <translation>The circuit as built from these parts</translation>
    </message>
    <message>
        <source>Заголовок таблиці схеми як зібрано</source>
        <translation>As-built table heading</translation>
    </message>
    <message>
        <source>Таблиця: метод, точна схема і схема як зібрано</source>
        <translation>Table: method, exact circuit and circuit as built</translation>
    </message>
    <message>
        <source>Номінали деталей (червоним: бракує)</source>
        <translation>Part ratings (in red: falls short)</translation>
    </message>
    <message>
        <source>Заголовок таблиці номіналів</source>
        <translation>Ratings table heading</translation>
    </message>
    <message>
        <source>Таблиця номіналів: потрібно, є, висновок</source>
        <translation>Ratings table: required, rated, verdict</translation>
    </message>
    <message>
        <source>Що каже підбір деталей</source>
        <translation>What the parts suggestion says</translation>
    </message>
    <message>
        <source>Трансформатори підбору, кожен з підібраним конденсатором</source>
        <translation>Suggested transformers, each with its suggested capacitor</translation>
    </message>
    <message>
        <source>Заголовок таблиці трансформаторів підбору</source>
        <translation>Suggested transformers table heading</translation>
    </message>
    <message>
        <source>Таблиця трансформаторів підбору, обраний позначено</source>
        <translation>Suggested transformers table, the chosen one marked</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Точна схема</source>
        <translation>Exact circuit</translation>
    </message>
    <message>
        <source>Як зібрано</source>
        <translation>As built</translation>
    </message>
    <message>
        <source>Навантага</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Потрібно</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Є</source>
        <translation>Rated</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>-88,8 %, поза ±5 %</source>
        <translation>-88,8 %, outside ±5 %</translation>
    </message>
    <message>
        <source>U2н, В</source>
        <translation>U2n, V</translation>
    </message>
    <message>
        <source>S, В·А</source>
        <translation>S, VA</translation>
    </message>
    <message>
        <source>U0, В</source>
        <translation>U0, V</translation>
    </message>
    <message>
        <source>Kп</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>U0 мін, В</source>
        <translation>U0 min, V</translation>
    </message>
    <message>
        <source>Обмотка, %</source>
        <translation>Winding, %</translation>
    </message>
    <message>
        <source>◀ обрано</source>
        <translation>◀ chosen</translation>
    </message>
    <message>
        <source>власний</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Помилка в деталях: </source>
        <translation>Error in the parts: </translation>
    </message>
    <message>
        <source>Підібрат&amp;и деталі</source>
        <translation>S&amp;uggest parts</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Kп</source>
        <translation>Kp</translation>
    </message>
    <message>
        <source>Розмах пульсацій</source>
        <translation>Ripple, peak to peak</translation>
    </message>
    <message>
        <source>Im діода</source>
        <translation>Im diode</translation>
    </message>
    <message>
        <source>Im діода (оцінка)</source>
        <translation>Im diode (estimate)</translation>
    </message>
    <message>
        <source>Isr діода</source>
        <translation>Isr diode</translation>
    </message>
    <message>
        <source>Iдіюч діода</source>
        <translation>Irms diode</translation>
    </message>
    <message>
        <source>Uobr діода</source>
        <translation>Uobr diode</translation>
    </message>
    <message>
        <source>Uobr діода (оцінка)</source>
        <translation>Uobr diode (estimate)</translation>
    </message>
    <message>
        <source>I2 обмотки</source>
        <translation>I2 winding</translation>
    </message>
    <message>
        <source>Iдіюч конденсатора</source>
        <translation>Irms capacitor</translation>
    </message>
    <message>
        <source>Потужність обмотки</source>
        <translation>Winding power</translation>
    </message>
    <message>
        <source>Iмакс діода при ввімкненні</source>
        <translation>Imax diode at switch-on</translation>
    </message>
    <message>
        <source>U0 мін</source>
        <translation>U0 min</translation>
    </message>
    <message>
        <source>Kп макс</source>
        <translation>Kp max</translation>
    </message>
    <message>
        <source>U0 макс</source>
        <translation>U0 max</translation>
    </message>
    <message>
        <source>Uobr макс</source>
        <translation>Uobr max</translation>
    </message>
</context>
<context>
    <name>RegulatorEntry</name>
    <message>
        <source>Uвих</source>
        <translation>Uout</translation>
    </message>
    <message>
        <source>Uпад</source>
        <translation>Udrop</translation>
    </message>
    <message>
        <source>Uвх max</source>
        <translation>Uin max</translation>
    </message>
    <message>
        <source>Uвх − Uвих max</source>
        <translation>Uin − Uout max</translation>
    </message>
    <message>
        <source>подавлення пульсацій</source>
        <translation>ripple rejection</translation>
    </message>
    <message>
        <source>інший</source>
        <translation>other</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Деталь</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Номінали</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>Трансформатор (обмотка з середньою точкою)</source>
        <translation>Transformer (centre-tapped winding)</translation>
    </message>
    <message>
        <source>Трансформатор</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>U2н = </source>
        <translation>U2n = </translation>
    </message>
    <message>
        <source> В (кожна половина)</source>
        <translation> V (each half)</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> В·А</source>
        <translation> VA</translation>
    </message>
    <message>
        <source>регулювання напруги </source>
        <translation>voltage regulation </translation>
    </message>
    <message>
        <source> мкФ ±</source>
        <translation> µF ±</translation>
    </message>
    <message>
        <source>Конденсатор</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source> В при IF = </source>
        <translation> V at IF = </translation>
    </message>
    <message>
        <source>власний</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Навантага</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Потрібно</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Є</source>
        <translation>Rated</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Деталі</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Запас за напругою: </source>
        <translation>Voltage margin: </translation>
    </message>
    <message>
        <source>Жирним: номінал, якого бракує, або відхилення понад ±</source>
        <translation>In bold: a rating that falls short, or a deviation beyond ±</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Рамка</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Значення</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;0&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td valign=&quot;bottom&quot;&gt;&lt;span style=&quot;font-size: 17pt; font-weight: bold;&quot;&gt;Розрахунок випрямляча&lt;/span&gt;&lt;/td&gt;&lt;td valign=&quot;bottom&quot; align=&quot;right&quot;&gt;Zelmarith </source>
        <translation>&lt;table width=&quot;100%&quot; cellspacing=&quot;0&quot; cellpadding=&quot;0&quot; border=&quot;0&quot;&gt;&lt;tr&gt;&lt;td valign=&quot;bottom&quot;&gt;&lt;span style=&quot;font-size: 17pt; font-weight: bold;&quot;&gt;Rectifier design&lt;/span&gt;&lt;/td&gt;&lt;td valign=&quot;bottom&quot; align=&quot;right&quot;&gt;Zelmarith </translation>
    </message>
    <message>
        <source>&lt;br&gt;Надруковано </source>
        <translation>&lt;br&gt;Printed </translation>
    </message>
    <message>
        <source>заданий</source>
        <translation>given</translation>
    </message>
    <message>
        <source>оцінений</source>
        <translation>estimated</translation>
    </message>
    <message>
        <source>Вхідні дані</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Одиниця</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>RC-фільтр</source>
        <translation>RC filter</translation>
    </message>
    <message>
        <source>Результати</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Останній розрахунок не вдався:</source>
        <translation>The last calculation failed:</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>Моделювання</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Вхідні дані моделювання: величини останнього розрахунку, а не округлені тексти полів.</source>
        <translation>Simulation input: the values of the last calculation, not the rounded texts of the fields.</translation>
    </message>
    <message>
        <source>Жирним: відхилення понад ±</source>
        <translation>In bold: deviations beyond ±</translation>
    </message>
    <message>
        <source> %, заявлену точність методу.</source>
        <translation> %, the stated accuracy of the method.</translation>
    </message>
    <message>
        <source>Точна схема: U0 і Kп моделювання дорівнюють заданим</source>
        <translation>Exact circuit: simulated U0 and ripple factor Kp equal the given ones</translation>
    </message>
    <message>
        <source>Uвих = </source>
        <translation>Uout = </translation>
    </message>
    <message>
        <source> В; корпус TO-220</source>
        <translation> V; TO-220 package</translation>
    </message>
    <message>
        <source>Стабілізатор DA1 </source>
        <translation>Regulator DA1 </translation>
    </message>
    <message>
        <source>Конденсатор Cвх</source>
        <translation>Capacitor Cin</translation>
    </message>
    <message>
        <source>0,33 мкФ, керамічний, біля входу DA1</source>
        <translation>0,33 µF, ceramic, at the input of DA1</translation>
    </message>
    <message>
        <source>Конденсатор Cвих</source>
        <translation>Capacitor Cout</translation>
    </message>
    <message>
        <source>0,1 мкФ, керамічний, біля виходу DA1</source>
        <translation>0,1 µF, ceramic, at the output of DA1</translation>
    </message>
    <message>
        <source>Резистор R1</source>
        <translation>Resistor R1</translation>
    </message>
    <message>
        <source> Ом ±1 %</source>
        <translation> Ω ±1 %</translation>
    </message>
    <message>
        <source>Резистор R2</source>
        <translation>Resistor R2</translation>
    </message>
    <message>
        <source> Ом ±1 % (ряд E96)</source>
        <translation> Ω ±1 % (E96 series)</translation>
    </message>
    <message>
        <source>Конденсатор CADJ</source>
        <translation>Capacitor CADJ</translation>
    </message>
    <message>
        <source>10 мкФ, на виводі ADJ</source>
        <translation>10 µF, on the ADJ pin</translation>
    </message>
    <message>
        <source>Радіатор для DA1</source>
        <translation>Heat sink for DA1</translation>
    </message>
    <message>
        <source> K/W, з термопастою</source>
        <translation> K/W, with thermal paste</translation>
    </message>
    <message>
        <source>жоден не допоможе: P = </source>
        <translation>none will do: P = </translation>
    </message>
    <message>
        <source> Вт</source>
        <translation> W</translation>
    </message>
    <message>
        <source>Запобіжник FU1 (у колі первинної обмотки)</source>
        <translation>Fuse FU1 (in the primary circuit)</translation>
    </message>
    <message>
        <source>, повільний</source>
        <translation>, slow-blow</translation>
    </message>
    <message>
        <source>жоден із ряду до 10 A не підходить</source>
        <translation>none of the series up to 10 A fits</translation>
    </message>
    <message>
        <source>Стабілізатор і мережа</source>
        <translation>Regulator and mains</translation>
    </message>
    <message>
        <source>Мережа</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Жирним: чого бракує.</source>
        <translation>In bold: what falls short.</translation>
    </message>
    <message numerus="yes">
        <source>Конденсатор, %n шт.</source>
        <translation>
            <numerusform>Capacitor, %n pc.</numerusform>
            <numerusform>Capacitor, %n pcs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Діод %1, %n шт.</source>
        <translation>
            <numerusform>Diode %1, %n pc.</numerusform>
            <numerusform>Diode %1, %n pcs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Schematic</name>
    <message>
        <source>Значень немає: схема з такими величинами не існує</source>
        <translation>No values: no circuit exists with these quantities</translation>
    </message>
    <message>
        <source>Значень немає: немає вдалого розрахунку</source>
        <translation>No values: there is no successful calculation</translation>
    </message>
    <message>
        <source>U2н </source>
        <translation>U2n </translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> В·А</source>
        <translation> VA</translation>
    </message>
    <message>
        <source>U2хх </source>
        <translation>U2nl </translation>
    </message>
    <message>
        <source>Rтр </source>
        <translation>Rtr </translation>
    </message>
    <message>
        <source> Ом</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>Uпр </source>
        <translation>Upr </translation>
    </message>
    <message>
        <source> мкФ</source>
        <translation> µF</translation>
    </message>
    <message>
        <source>Rн</source>
        <translation>RL</translation>
    </message>
    <message>
        <source>Cвх</source>
        <translation>Cin</translation>
    </message>
    <message>
        <source>Cвих</source>
        <translation>Cout</translation>
    </message>
    <message>
        <source>Uвих </source>
        <translation>Uout </translation>
    </message>
    <message>
        <source>однопівперіодний випрямляч</source>
        <translation>half-wave rectifier</translation>
    </message>
    <message>
        <source>двофазний випрямляч із середнім виводом обмотки</source>
        <translation>full-wave rectifier with a centre-tapped winding</translation>
    </message>
    <message>
        <source>мостовий випрямляч</source>
        <translation>bridge rectifier</translation>
    </message>
    <message>
        <source>симетричний подвоювач напруги</source>
        <translation>symmetrical voltage doubler</translation>
    </message>
    <message>
        <source>діод</source>
        <translation>a diode</translation>
    </message>
    <message>
        <source>два діоди</source>
        <translation>two diodes</translation>
    </message>
    <message>
        <source>чотири діоди</source>
        <translation>four diodes</translation>
    </message>
    <message>
        <source>два конденсатори</source>
        <translation>two capacitors</translation>
    </message>
    <message>
        <source>конденсатор</source>
        <translation>a capacitor</translation>
    </message>
    <message>
        <source>Схема: </source>
        <translation>Schematic: </translation>
    </message>
    <message>
        <source>; обмотка, </source>
        <translation>; winding, </translation>
    </message>
    <message>
        <source>, навантаження</source>
        <translation>, load</translation>
    </message>
    <message>
        <source>дві половини обмотки по </source>
        <translation>two winding halves of </translation>
    </message>
    <message>
        <source>обмотка </source>
        <translation>winding </translation>
    </message>
    <message>
        <source>; трансформатор, </source>
        <translation>; transformer, </translation>
    </message>
    <message>
        <source> В, </source>
        <translation> V, </translation>
    </message>
    <message>
        <source> В·А, зміна напруги </source>
        <translation> VA, regulation </translation>
    </message>
    <message>
        <source> з падінням </source>
        <translation> with a forward voltage of </translation>
    </message>
    <message>
        <source> по </source>
        <translation> of </translation>
    </message>
    <message>
        <source>; стабілізатор </source>
        <translation>; regulator </translation>
    </message>
    <message>
        <source> з дільником R1 </source>
        <translation> with the divider R1 </translation>
    </message>
    <message>
        <source> Ом, R2 </source>
        <translation> Ω, R2 </translation>
    </message>
    <message>
        <source>, Uвих </source>
        <translation>, Uout </translation>
    </message>
    <message>
        <source> В, I0 </source>
        <translation> V, I0 </translation>
    </message>
    <message>
        <source>; навантаження </source>
        <translation>; load </translation>
    </message>
    <message>
        <source>; запобіжник у мережі </source>
        <translation>; mains fuse </translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>; захисні діоди %1: %2</source>
        <translation>; protection diodes %1: %2</translation>
    </message>
    <message>
        <source>VDP1 з OUT на IN, VDP2 з ADJ на OUT</source>
        <translation>VDP1 from OUT to IN, VDP2 from ADJ to OUT</translation>
    </message>
    <message>
        <source>VDP1 з OUT на IN</source>
        <translation>VDP1 from OUT to IN</translation>
    </message>
</context>
<context>
    <name>SchematicTab</name>
    <message>
        <source>Схема</source>
        <translation>Schematic</translation>
    </message>
    <message>
        <source>Зберегти с&amp;хему…</source>
        <translation>Sa&amp;ve the schematic…</translation>
    </message>
    <message>
        <source>Зберегти схему як SVG або PNG</source>
        <translation>Save the schematic as SVG or PNG</translation>
    </message>
    <message>
        <source>&amp;Експорт SPICE…</source>
        <translation>SPICE &amp;export…</translation>
    </message>
    <message>
        <source>Експортувати схему як SPICE-модель для ngspice</source>
        <translation>Export the circuit as a SPICE netlist for ngspice</translation>
    </message>
    <message>
        <source>Перевірити в &amp;ngspice</source>
        <translation>Check in &amp;ngspice</translation>
    </message>
    <message>
        <source>Перевірити схему в ngspice</source>
        <translation>Check the circuit in ngspice</translation>
    </message>
    <message>
        <source>ngspice рахує</source>
        <translation>ngspice is running</translation>
    </message>
    <message>
        <source>Стан перевірки в ngspice</source>
        <translation>State of the ngspice check</translation>
    </message>
    <message>
        <source>Таблиця порівняння з ngspice</source>
        <translation>Comparison with ngspice</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Модель програми</source>
        <translation>Program&apos;s model</translation>
    </message>
    <message>
        <source>Різниця, %</source>
        <translation>Difference, %</translation>
    </message>
    <message>
        <source>-8,88E-88, поза ±8</source>
        <translation>-8,88E-88, outside ±8</translation>
    </message>
    <message>
        <source>Не вдалося записати файл </source>
        <translation>Could not write the file </translation>
    </message>
    <message>
        <source>Скасувати перевірку в ngspice</source>
        <translation>Cancel the ngspice check</translation>
    </message>
    <message>
        <source>Зберегти схему</source>
        <translation>Save the schematic</translation>
    </message>
    <message>
        <source>схема</source>
        <translation>schematic</translation>
    </message>
</context>
<context>
    <name>SimulationComparison</name>
    <message>
        <source>, поза ±</source>
        <translation>, outside ±</translation>
    </message>
    <message>
        <source>Розв&apos;язок не збігся: цифри наближені.</source>
        <translation>The solution did not converge: the figures are approximate.</translation>
    </message>
    <message>
        <source>U2хх</source>
        <translation>U2nl</translation>
    </message>
    <message>
        <source>Rtr</source>
        <translation>Rtr</translation>
    </message>
    <message>
        <source>Upr</source>
        <translation>Upr</translation>
    </message>
    <message>
        <source>C0</source>
        <translation>C0</translation>
    </message>
    <message>
        <source>Rn</source>
        <translation>Rn</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>IL</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>rT</source>
        <translation>rT</translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> Ом</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source> мкФ</source>
        <translation> µF</translation>
    </message>
    <message>
        <source> Гц</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source> A</source>
        <translation> A</translation>
    </message>
    <message>
        <source>Під струмом навантаження </source>
        <translation>At the load current </translation>
    </message>
    <message>
        <source> вихідна напруга падає до 0: схема з таким навантаженням поза моделлю.</source>
        <translation> the output voltage falls to 0: a circuit with this load is outside the model.</translation>
    </message>
    <message>
        <source>: опір діодів у ряд більший за Rtr, схема з таким значенням не існує.</source>
        <translation>: the series resistance of the diodes exceeds Rtr, no circuit exists with this value.</translation>
    </message>
    <message>
        <source> не є скінченним числом: схема з таким значенням не існує.</source>
        <translation> is not a finite number: no circuit exists with this value.</translation>
    </message>
    <message>
        <source> не додатне: схема з таким значенням не існує.</source>
        <translation> is not positive: no circuit exists with this value.</translation>
    </message>
    <message>
        <source>Точної схеми немає: розв&apos;язок не збігся.</source>
        <translation>No exact circuit: the solution did not converge.</translation>
    </message>
    <message>
        <source>Точної схеми немає: жодна ємність не дає Kп0 = </source>
        <translation>No exact circuit: no capacitance gives Kp0 = </translation>
    </message>
    <message>
        <source>, навіть найменша згладжує сильніше, ніж дозволяє випрямлена синусоїда без конденсатора.</source>
        <translation>, even the smallest smooths more than the rectified sine wave without a capacitor allows.</translation>
    </message>
    <message>
        <source>Точної схеми немає: жодна напруга U2хх не дає U0 = </source>
        <translation>No exact circuit: no voltage U2nl gives U0 = </translation>
    </message>
    <message>
        <source> В.</source>
        <translation> V.</translation>
    </message>
    <message>
        <source>Точної схеми немає: </source>
        <translation>No exact circuit: </translation>
    </message>
    <message>
        <source>Точної схеми немає.</source>
        <translation>No exact circuit.</translation>
    </message>
    <message>
        <source>U2хх*, В</source>
        <translation>U2nl*, V</translation>
    </message>
    <message>
        <source>C0 (задана), мкФ</source>
        <translation>C0 (given), µF</translation>
    </message>
    <message>
        <source>C0*, мкФ</source>
        <translation>C0*, µF</translation>
    </message>
    <message>
        <source>Розрахунку ще не було: немає схеми для перевірки.</source>
        <translation>No calculation yet: there is no circuit to check.</translation>
    </message>
    <message>
        <source>Розрахунок не вдався: </source>
        <translation>The calculation failed: </translation>
    </message>
    <message>
        <source>
Немає схеми для перевірки.</source>
        <translation>
There is no circuit to check.</translation>
    </message>
    <message>
        <source>Схема поза моделлю: </source>
        <translation>Circuit outside the model: </translation>
    </message>
    <message>
        <source>Діоди ніколи не відкриваються: струмів немає, U0 = 0.</source>
        <translation>The diodes never conduct: no currents, U0 = 0.</translation>
    </message>
    <message>
        <source> (мережа </source>
        <translation> (mains </translation>
    </message>
</context>
<context>
    <name>SuggestionNote</name>
    <message>
        <source>Жодна стандартна напруга не дає U0 = %1 В; взято найвищу з придатних, %2 В</source>
        <translation>No standard voltage gives U0 = %1 V; the highest suitable one is taken, %2 V</translation>
    </message>
    <message>
        <source>Жодна стандартна напруга не дає стабілізатору запасу: у провалі пульсацій за зниженої мережі потрібно щонайменше %1 В; взято найвищу з придатних</source>
        <translation>No standard voltage gives the regulator its headroom: at the ripple trough on low mains at least %1 V is needed; the highest suitable one is taken</translation>
    </message>
    <message>
        <source>Жодна стандартна напруга конденсатора до 500 В не має потрібного запасу</source>
        <translation>No standard capacitor voltage up to 500 V has the margin needed</translation>
    </message>
    <message>
        <source>Жоден кремнієвий діод вбудованої таблиці не витримує цих напруг і струмів</source>
        <translation>No silicon diode in the built-in table withstands these voltages and currents</translation>
    </message>
    <message>
        <source>Жоден конденсатор серії %1 не має такої ємності, напруги і струму пульсацій: IC задайте за даними конденсатора</source>
        <translation>No capacitor of the %1 series has this capacitance, voltage and ripple current: enter IC from the capacitor&apos;s data sheet</translation>
    </message>
</context>
<context>
    <name>SupplyPage</name>
    <message>
        <source> мA</source>
        <translation> mA</translation>
    </message>
    <message>
        <source>Запас: Uвх мін ≥ Uвих + Uпад, В</source>
        <translation>Headroom: Uin min ≥ Uout + Udrop, V</translation>
    </message>
    <message>
        <source>Uвх без навантаги (мережа </source>
        <translation>Uin without load (mains </translation>
    </message>
    <message>
        <source>), В</source>
        <translation>), V</translation>
    </message>
    <message>
        <source>Uвх − Uвих без навантаги (</source>
        <translation>Uin − Uout without load (</translation>
    </message>
    <message>
        <source>Вихідний струм I0, A</source>
        <translation>Output current I0, A</translation>
    </message>
    <message>
        <source>Потужність P (мережа </source>
        <translation>Dissipation P (mains </translation>
    </message>
    <message>
        <source>), Вт</source>
        <translation>), W</translation>
    </message>
    <message>
        <source>виконано</source>
        <translation>met</translation>
    </message>
    <message>
        <source>радіатор ≤ </source>
        <translation>heat sink ≤ </translation>
    </message>
    <message>
        <source>не виконано: радіатор не допоможе при P = </source>
        <translation>not met: no heat sink will do at P = </translation>
    </message>
    <message>
        <source> Вт</source>
        <translation> W</translation>
    </message>
    <message>
        <source>TJ без радіатора, °C</source>
        <translation>TJ without heat sink, °C</translation>
    </message>
    <message>
        <source>Втрати в діодах (</source>
        <translation>Diode losses (</translation>
    </message>
    <message>
        <source> Вт), Вт</source>
        <translation> W), W</translation>
    </message>
    <message>
        <source>Втрати в міді обмотки, Вт</source>
        <translation>Winding copper losses, W</translation>
    </message>
    <message>
        <source>Втрати в стабілізаторі (мережа ном.), Вт</source>
        <translation>Regulator dissipation (nominal mains), W</translation>
    </message>
    <message>
        <source>Вихідна потужність Uвих · I0, Вт</source>
        <translation>Output power Uout · I0, W</translation>
    </message>
    <message>
        <source>Вихідна потужність U0 · I0, Вт</source>
        <translation>Output power U0 · I0, W</translation>
    </message>
    <message>
        <source>ККД, %</source>
        <translation>Efficiency, %</translation>
    </message>
    <message>
        <source>Струм первинної обмотки I1, A</source>
        <translation>Primary current I1, A</translation>
    </message>
    <message>
        <source>Запобіжник у мережі (≥ </source>
        <translation>Mains fuse (≥ </translation>
    </message>
    <message>
        <source>жоден до 10 A</source>
        <translation>none up to 10 A</translation>
    </message>
    <message>
        <source>: Uвих = </source>
        <translation>: Uout = </translation>
    </message>
    <message>
        <source> В</source>
        <translation> V</translation>
    </message>
    <message>
        <source> Ом, R2 = </source>
        <translation> Ω, R2 = </translation>
    </message>
    <message>
        <source> Ом)</source>
        <translation> Ω)</translation>
    </message>
    <message>
        <source> мA; навантаження випрямляча IL = I0 + Iq = </source>
        <translation> mA; rectifier load IL = I0 + Iq = </translation>
    </message>
    <message>
        <source> мВ (розмах).</source>
        <translation> mV (peak to peak).</translation>
    </message>
    <message>
        <source>Без стабілізатора: навантаження — резистор Rн.</source>
        <translation>No regulator: the load is the resistor RL.</translation>
    </message>
    <message>
        <source>Втрати в осерді трансформатора і струм намагнічування не враховано.</source>
        <translation>Transformer core losses and the magnetising current are not included.</translation>
    </message>
    <message>
        <source>стабілізатор випадає з регулювання при будь-якому струмі</source>
        <translation>the regulator drops out of regulation at any current</translation>
    </message>
    <message>
        <source>стабілізатор випадає з регулювання при I &gt; </source>
        <translation>the regulator drops out of regulation at I &gt; </translation>
    </message>
    <message>
        <source>стабілізатор не випадає з регулювання до I = 1000 · I0</source>
        <translation>the regulator stays in regulation up to I = 1000 · I0</translation>
    </message>
    <message>
        <source>паста, %1 K/W</source>
        <translation>paste, %1 K/W</translation>
    </message>
    <message>
        <source>слюда, %1 K/W</source>
        <translation>mica, %1 K/W</translation>
    </message>
    <message>
        <source>прокладка, %1 K/W</source>
        <translation>pad, %1 K/W</translation>
    </message>
    <message>
        <source>задано</source>
        <translation>as given</translation>
    </message>
    <message>
        <source>паста, без ізолятора</source>
        <translation>paste, no insulator</translation>
    </message>
    <message>
        <source>слюда з пастою</source>
        <translation>mica with paste</translation>
    </message>
    <message>
        <source>силіконова прокладка</source>
        <translation>silicone pad</translation>
    </message>
    <message>
        <source>Стабілізація: U0 ≥ Uвих + Uпад (мережа ном.), В</source>
        <translation>Regulation: U0 ≥ Uout + Udrop (nominal mains), V</translation>
    </message>
    <message>
        <source>не стабілізує</source>
        <translation>does not regulate</translation>
    </message>
    <message>
        <source>Вихід замкнено: Uвх без навантаги (мережа %1), В</source>
        <translation>Output shorted: Uin without load (mains %1), V</translation>
    </message>
    <message>
        <source>Ресурс конденсатора (%1, перегрів %2 K)</source>
        <translation>Capacitor life (%1, core rise %2 K)</translation>
    </message>
    <message>
        <source>, год</source>
        <translation>, h</translation>
    </message>
    <message>
        <source>, років</source>
        <translation>, years</translation>
    </message>
    <message>
        <source>, від %1 до %2 В з розкидом опорної 1,20–1,30 В і резисторів ±1 %</source>
        <translation>, from %1 to %2 V with the reference spread 1,20–1,30 V and resistors ±1 %</translation>
    </message>
    <message>
        <source>; пульсації на виході </source>
        <translation>; output ripple </translation>
    </message>
    <message>
        <source>Стабілізатор не може стабілізувати: середня напруга на його вході за номінальної мережі, %1 В, нижча за Uвих + Uпад = %2 В. Потужність, TJ, радіатор, втрати і ККД для нього не наводяться.</source>
        <translation>The regulator cannot regulate: its mean input voltage at nominal mains, %1 V, is below Uout + Udrop = %2 V. Its dissipation, TJ, heat sink, losses and efficiency are not given.</translation>
    </message>
    <message>
        <source>Межу радіатора враховано з RθCS = %1 K/W (%2).</source>
        <translation>The heat sink&apos;s limit takes RθCS = %1 K/W (%2).</translation>
    </message>
    <message>
        <source>Фланець LM317 з&apos;єднаний з його виходом: без ізолятора радіатор під напругою Uвих, його не можна кріпити до корпусу.</source>
        <translation>The LM317&apos;s tab is connected to its output: without an insulator the heat sink is live at Uout and must not be fixed to the enclosure.</translation>
    </message>
    <message>
        <source>Uвх найменша (</source>
        <translation>Uin lowest (</translation>
    </message>
    <message>
        <source>, C − допуск)</source>
        <translation>, C − tolerance)</translation>
    </message>
    <message>
        <source>до струму обмеження Imax = %1 A стабілізатор не випадає з регулювання: першим спрацьовує обмеження струму</source>
        <translation>up to the current limit Imax = %1 A the regulator does not drop out of regulation: the current limit acts first</translation>
    </message>
</context>
<context>
    <name>SupplyPresenter</name>
    <message>
        <source>Навантажувальна характеристика: не вибрано стабілізатор.</source>
        <translation>Load characteristic: no regulator chosen.</translation>
    </message>
</context>
<context>
    <name>SupplyReport</name>
    <message>
        <source>Діод VDP1 (з OUT на IN)</source>
        <translation>Diode VDP1 (from OUT to IN)</translation>
    </message>
    <message>
        <source>%1: вихідний конденсатор розряджається повз DA1</source>
        <translation>%1: the output capacitor discharges past DA1</translation>
    </message>
    <message>
        <source>Діод VDP2 (з ADJ на OUT)</source>
        <translation>Diode VDP2 (from ADJ to OUT)</translation>
    </message>
    <message>
        <source>%1: CADJ розряджається повз DA1 при замиканні виходу</source>
        <translation>%1: CADJ discharges past DA1 when the output is shorted</translation>
    </message>
    <message>
        <source>; під напругою виходу: ізольований від корпусу</source>
        <translation>; live at the output voltage: insulated from the enclosure</translation>
    </message>
</context>
<context>
    <name>SupplyTab</name>
    <message>
        <source>Стабілізатор</source>
        <translation>Regulator</translation>
    </message>
    <message>
        <source>Дані стабілізатора</source>
        <translation>Regulator data</translation>
    </message>
    <message>
        <source>Стабілізатор (після конденсатора)</source>
        <translation>Regulator (after the capacitor)</translation>
    </message>
    <message>
        <source>Тип стабілізатора</source>
        <translation>Regulator type</translation>
    </message>
    <message>
        <source>Тип ста&amp;білізатора</source>
        <translation>Regulator t&amp;ype</translation>
    </message>
    <message>
        <source>Стабілізатор: немає, деталь з таблиці або інший з введеними даними</source>
        <translation>Regulator: none, a part from the table, or another with the data entered</translation>
    </message>
    <message>
        <source>Uвих, В (LM317: бажана)</source>
        <translation>Uout, V (LM317: wanted)</translation>
    </message>
    <message>
        <source>U&amp;вих, В (LM317: бажана)</source>
        <translation>U&amp;out, V (LM317: wanted)</translation>
    </message>
    <message>
        <source>Вихідна напруга стабілізатора, вольт; для LM317 бажана, дільник дає найближчу</source>
        <translation>Output voltage of the regulator, volts; for the LM317 the wanted one, the divider gives the nearest</translation>
    </message>
    <message>
        <source>Uпад, В (найменше Uвх − Uвих)</source>
        <translation>Udrop, V (least Uin − Uout)</translation>
    </message>
    <message>
        <source>Uп&amp;ад, В (найменше Uвх − Uвих)</source>
        <translation>U&amp;drop, V (least Uin − Uout)</translation>
    </message>
    <message>
        <source>Найменше падіння напруги на стабілізаторі, вольт</source>
        <translation>Dropout voltage of the regulator, volts</translation>
    </message>
    <message>
        <source>Uвх max, В</source>
        <translation>Uin max, V</translation>
    </message>
    <message>
        <source>Uвх ma&amp;x, В</source>
        <translation>Uin ma&amp;x, V</translation>
    </message>
    <message>
        <source>Найбільша вхідна напруга, вольт; одне з двох обмежень входу</source>
        <translation>Maximum input voltage, volts; one of the two input limits</translation>
    </message>
    <message>
        <source>Uвх − Uвих max, В</source>
        <translation>Uin − Uout max, V</translation>
    </message>
    <message>
        <source>Uвх − Uвих max, В (різни&amp;ця)</source>
        <translation>Uin − Uout max, V (diff&amp;erence)</translation>
    </message>
    <message>
        <source>Найбільша різниця вхідної та вихідної напруг, вольт; одне з двох обмежень входу</source>
        <translation>Maximum input-output voltage difference, volts; one of the two input limits</translation>
    </message>
    <message>
        <source>Iq, мA (власний струм)</source>
        <translation>Iq, mA (quiescent)</translation>
    </message>
    <message>
        <source>I&amp;q, мA (власний струм)</source>
        <translation>I&amp;q, mA (quiescent)</translation>
    </message>
    <message>
        <source>Власний струм стабілізатора, міліампер</source>
        <translation>Quiescent current of the regulator, milliamperes</translation>
    </message>
    <message>
        <source>Imax, A</source>
        <translation>Imax, A</translation>
    </message>
    <message>
        <source>Imax, A (найбіль&amp;ший)</source>
        <translation>I&amp;max, A (maximum)</translation>
    </message>
    <message>
        <source>Найбільший вихідний струм, ампер</source>
        <translation>Maximum output current, amperes</translation>
    </message>
    <message>
        <source>RθJC, K/W (кристал — корпус)</source>
        <translation>RθJC, K/W (junction to case)</translation>
    </message>
    <message>
        <source>Rθ&amp;JC, K/W (кристал — корпус)</source>
        <translation>Rθ&amp;JC, K/W (junction to case)</translation>
    </message>
    <message>
        <source>Тепловий опір кристал — корпус, кельвін на ват</source>
        <translation>Thermal resistance junction to case, kelvins per watt</translation>
    </message>
    <message>
        <source>RθJA, K/W (без радіатора)</source>
        <translation>RθJA, K/W (no heat sink)</translation>
    </message>
    <message>
        <source>&amp;RθJA, K/W (без радіатора)</source>
        <translation>&amp;RθJA, K/W (no heat sink)</translation>
    </message>
    <message>
        <source>Тепловий опір кристал — повітря без радіатора, кельвін на ват</source>
        <translation>Thermal resistance junction to ambient without a heat sink, kelvins per watt</translation>
    </message>
    <message>
        <source>TJmax, °C</source>
        <translation>TJmax, °C</translation>
    </message>
    <message>
        <source>&amp;TJmax, °C</source>
        <translation>&amp;TJmax, °C</translation>
    </message>
    <message>
        <source>Найбільша температура кристала, градусів Цельсія</source>
        <translation>Maximum junction temperature, degrees Celsius</translation>
    </message>
    <message>
        <source>Подавлення пульсацій, дБ</source>
        <translation>Ripple rejection, dB</translation>
    </message>
    <message>
        <source>Подавлення п&amp;ульсацій, дБ</source>
        <translation>R&amp;ipple rejection, dB</translation>
    </message>
    <message>
        <source>Подавлення пульсацій стабілізатором, децибел</source>
        <translation>Ripple rejection of the regulator, decibels</translation>
    </message>
    <message>
        <source>Для іншого: одне з двох обмежень входу, Uвх max (як у 78xx) або Uвх − Uвих max (як у LM317).</source>
        <translation>For another: one of the two input limits, Uin max (as for the 78xx) or Uin − Uout max (as for the LM317).</translation>
    </message>
    <message>
        <source>Підказка до обмежень входу</source>
        <translation>Hint on the input limits</translation>
    </message>
    <message>
        <source>Умови</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Ta, °C (повітря)</source>
        <translation>Ta, °C (ambient)</translation>
    </message>
    <message>
        <source>Температура навколишнього повітря, градусів Цельсія</source>
        <translation>Ambient air temperature, degrees Celsius</translation>
    </message>
    <message>
        <source>Помилка в даних стабілізатора</source>
        <translation>Error in the regulator data</translation>
    </message>
    <message>
        <source>Стан сторінки стабілізатора</source>
        <translation>State of the regulator page</translation>
    </message>
    <message>
        <source>Стабілізатор, як його враховано</source>
        <translation>The regulator as taken into account</translation>
    </message>
    <message>
        <source>Перевірка стабілізатора: навантага, потрібно, є, висновок</source>
        <translation>Regulator check: stress, required, rated, verdict</translation>
    </message>
    <message>
        <source>Втрати, струм мережі та запобіжник</source>
        <translation>Losses, mains current and fuse</translation>
    </message>
    <message>
        <source>Що не враховано</source>
        <translation>What is not included</translation>
    </message>
    <message>
        <source>Навантажувальна характеристика</source>
        <translation>Load characteristic</translation>
    </message>
    <message>
        <source>Навантажувальна характеристика словами</source>
        <translation>Load characteristic in words</translation>
    </message>
    <message>
        <source>Навантага</source>
        <translation>Stress</translation>
    </message>
    <message>
        <source>Потрібно</source>
        <translation>Required</translation>
    </message>
    <message>
        <source>Є</source>
        <translation>Rated</translation>
    </message>
    <message>
        <source>Висновок</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>радіатор ≤ 88,8 K/W</source>
        <translation>heat sink ≤ 88,8 K/W</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значення</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>жоден до 10 A</source>
        <translation>none up to 10 A</translation>
    </message>
    <message>
        <source>U0 середня</source>
        <translation>U0 mean</translation>
    </message>
    <message>
        <source>Uвх найменша (−10 %, C − допуск)</source>
        <translation>Uin lowest (−10 %, C − tolerance)</translation>
    </message>
    <message>
        <source>Uвих + Uпад</source>
        <translation>Uout + Udrop</translation>
    </message>
    <message>
        <source>I0 розрахунку</source>
        <translation>I0 of the calculation</translation>
    </message>
    <message>
        <source>Iвих, A</source>
        <translation>Iout, A</translation>
    </message>
    <message>
        <source>U, В</source>
        <translation>U, V</translation>
    </message>
    <message>
        <source>немає</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Навантажувальна характеристика: </source>
        <translation>Load characteristic: </translation>
    </message>
    <message>
        <source>Ta, °C (пов&amp;ітря)</source>
        <translation>Ta, °C (am&amp;bient)</translation>
    </message>
    <message>
        <source>Підіб&amp;рати деталі</source>
        <translation>Suggest p&amp;arts</translation>
    </message>
    <message>
        <source>Підібрати деталі</source>
        <translation>Suggest parts</translation>
    </message>
    <message>
        <source>випадає з регулювання</source>
        <translation>drops out of regulation</translation>
    </message>
    <message>
        <source>Uвх без навантаги (мережа +10 %), В</source>
        <translation>Uin without load (mains +10 %), V</translation>
    </message>
    <message>
        <source>Монтаж на радіатор</source>
        <translation>Heat-sink mounting</translation>
    </message>
    <message>
        <source>&amp;Монтаж на радіатор</source>
        <translation>Heat-sink mou&amp;nting</translation>
    </message>
    <message>
        <source>Монтаж на радіатор: паста без ізолятора, слюда з пастою, силіконова прокладка або задане RθCS</source>
        <translation>Heat-sink mounting: paste without an insulator, mica with paste, a silicone pad, or RθCS as given</translation>
    </message>
    <message>
        <source>RθCS, K/W (якщо задано)</source>
        <translation>RθCS, K/W (if given)</translation>
    </message>
    <message>
        <source>Тепловий опір корпус — радіатор, кельвін на ват</source>
        <translation>Thermal resistance case to heat sink, kelvins per watt</translation>
    </message>
    <message>
        <source>Помилка в даних стабілізатора: %1</source>
        <translation>Error in the regulator&apos;s data: %1</translation>
    </message>
    <message>
        <source>RθCS, K/W (якщо &amp;задано)</source>
        <translation>RθCS, &amp;K/W (if given)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Suda vvvodi vhodni dani</source>
        <translation>Enter the input data here</translation>
    </message>
    <message>
        <source>Вхідні дані</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Uнoм, В</source>
        <translation>Unom, V</translation>
    </message>
    <message>
        <source>Iнoм, A</source>
        <translation>Inom, A</translation>
    </message>
    <message>
        <source>Kп0, в.о.</source>
        <translation>Kp0, p.u.</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Діоди</source>
        <translation>Diodes</translation>
    </message>
    <message>
        <source>Uobr, В</source>
        <translation>Uobr, V</translation>
    </message>
    <message>
        <source>Im, A</source>
        <translation>Im, A</translation>
    </message>
    <message>
        <source>Isr, A</source>
        <translation>Isr, A</translation>
    </message>
    <message>
        <source>Upr, В</source>
        <translation>Upr, V</translation>
    </message>
    <message>
        <source>Введи Uпр</source>
        <translation>Enter the forward voltage Upr</translation>
    </message>
    <message>
        <source>Rpr, Oм</source>
        <translation>Rpr, Ω</translation>
    </message>
    <message>
        <source>Точно</source>
        <translation>Exact</translation>
    </message>
    <message>
        <source>Uobr, V</source>
        <translation>Uobr, V</translation>
    </message>
    <message>
        <source>Rtr, Oм</source>
        <translation>Rtr, Ω</translation>
    </message>
    <message>
        <source>Реально/Приблизно</source>
        <translation>Entered/Estimated</translation>
    </message>
    <message>
        <source>Ввести</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Rn, Oм</source>
        <translation>Rn, Ω</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>C, мкФ</source>
        <translation>C, µF</translation>
    </message>
    <message>
        <source>Tok vtorinnoi obmotki</source>
        <translation>Secondary winding current</translation>
    </message>
    <message>
        <source>I2, A</source>
        <translation>I2, A</translation>
    </message>
    <message>
        <source>U2хх, В</source>
        <translation>U2nl, V</translation>
    </message>
    <message>
        <source>Koef pulsacii</source>
        <translation>Ripple factor</translation>
    </message>
    <message>
        <source>Введи Rтр</source>
        <translation>Enter the winding resistance Rtr</translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation>Edit1</translation>
    </message>
    <message>
        <source>Схема</source>
        <translation>Circuit</translation>
    </message>
    <message>
        <source>Розрахувати</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>RealTime</source>
        <translation>RealTime</translation>
    </message>
    <message>
        <source>Вид розрахунку</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>однофазна</source>
        <translation>half-wave</translation>
    </message>
    <message>
        <source>двофазна</source>
        <translation>full-wave</translation>
    </message>
    <message>
        <source>мостова</source>
        <translation>bridge</translation>
    </message>
    <message>
        <source>подвоєння</source>
        <translation>doubler</translation>
    </message>
    <message>
        <source>Пост. ємність</source>
        <translation>Fixed C</translation>
    </message>
    <message>
        <source>Пост. Кп0</source>
        <translation>Fixed Kp0</translation>
    </message>
</context>
<context>
    <name>TPagesDlg1</name>
    <message>
        <source>Tabbed Notebook Dialog Filters</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>RC-Filter</source>
        <translation>RC filter</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Resistanse, Ohm</source>
        <translation>Resistance, Ω</translation>
    </message>
    <message>
        <source>Capacity, F</source>
        <translation>Capacitance, F</translation>
    </message>
    <message>
        <source>Capacity unit</source>
        <translation>Capacitance unit</translation>
    </message>
    <message>
        <source>pico</source>
        <translation>pico</translation>
    </message>
    <message>
        <source>nano</source>
        <translation>nano</translation>
    </message>
    <message>
        <source>micro</source>
        <translation>micro</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Frequency, Hz</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Raschet</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>True time</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Edit1</source>
        <translation>Edit1</translation>
    </message>
    <message>
        <source>Resistance unit</source>
        <translation>Resistance unit</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>kilo</source>
        <translation>kilo</translation>
    </message>
    <message>
        <source>Mega </source>
        <translation>Mega </translation>
    </message>
    <message>
        <source>TabSheet2</source>
        <translation>TabSheet2</translation>
    </message>
    <message>
        <source>TabSheet3</source>
        <translation>TabSheet3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>TSimulationWindow</name>
    <message>
        <source>Моделювання</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Вміст вікна моделювання</source>
        <translation>Contents of the simulation window</translation>
    </message>
    <message>
        <source>Стан перевірки</source>
        <translation>State of the check</translation>
    </message>
    <message>
        <source>Сторінки вікна моделювання</source>
        <translation>Pages of the simulation window</translation>
    </message>
    <message>
        <source>&amp;Перевірка</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>&amp;Схема</source>
        <translation>Sc&amp;hematic</translation>
    </message>
    <message>
        <source>&amp;Деталі</source>
        <translation>&amp;Parts</translation>
    </message>
    <message>
        <source>Стабі&amp;лізатор</source>
        <translation>Re&amp;gulator</translation>
    </message>
    <message>
        <source>Копіювати таблицю</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Мережа (для всіх сторінок)</source>
        <translation>Mains (for every page)</translation>
    </message>
    <message>
        <source>Мережа: напруга і допуски, за якими рахуються всі сторінки</source>
        <translation>Mains: the voltage and tolerances every page is worked out for</translation>
    </message>
    <message>
        <source>U1, В (мережа)</source>
        <translation>U1, V (mains)</translation>
    </message>
    <message>
        <source>U1, В (мере&amp;жа)</source>
        <translation>U&amp;1, V (mains)</translation>
    </message>
    <message>
        <source>Напруга мережі, вольт</source>
        <translation>Mains voltage, volts</translation>
    </message>
    <message>
        <source>Зниження мережі, %</source>
        <translation>Mains low, %</translation>
    </message>
    <message>
        <source>Зниженн&amp;я, %</source>
        <translation>Lo&amp;w, %</translation>
    </message>
    <message>
        <source>Найбільше зниження напруги мережі, відсотків, від 0 до менше 50</source>
        <translation>Largest fall of the mains voltage, per cent, from 0 to less than 50</translation>
    </message>
    <message>
        <source>Підвищення мережі, %</source>
        <translation>Mains high, %</translation>
    </message>
    <message>
        <source>Підви&amp;щення, %</source>
        <translation>&amp;High, %</translation>
    </message>
    <message>
        <source>Найбільше підвищення напруги мережі, відсотків, від 0 до 50</source>
        <translation>Largest rise of the mains voltage, per cent, from 0 to 50</translation>
    </message>
    <message>
        <source>Помилка в даних мережі</source>
        <translation>Error in the mains data</translation>
    </message>
    <message>
        <source>Помилка: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>Unit</name>
    <message>
        <source>В</source>
        <translation>V</translation>
    </message>
    <message>
        <source>В·А</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>мA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>в.о.</source>
        <translation>p.u.</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
</context>
<context>
    <name>WaveformsCsv</name>
    <message>
        <source>time, ms</source>
        <translation>time, ms</translation>
    </message>
    <message>
        <source>output voltage, V</source>
        <translation>output voltage, V</translation>
    </message>
    <message>
        <source>diode current, A</source>
        <translation>diode current, A</translation>
    </message>
    <message>
        <source>winding current, A</source>
        <translation>winding current, A</translation>
    </message>
</context>
</TS>
