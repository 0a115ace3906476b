<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarWords</name>
    <message>
        <source>Ondrix calendar, %1</source>
        <translation>Ondrix-Kalender, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Geboren %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, geboren %2</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>in a ring: a crucial day; bars: up high, down low; top right: the average</source>
        <translation>im Ring: ein kritischer Tag; Balken: oben hoch, unten tief; oben rechts: der Durchschnitt</translation>
    </message>
    <message>
        <source>a crucial day; the tint: the day&apos;s average</source>
        <translation>ein kritischer Tag; die Tönung: der Durchschnitt des Tages</translation>
    </message>
</context>
<context>
    <name>ChartReadings</name>
    <message>
        <source>Ondrix chart, %1</source>
        <translation>Ondrix-Diagramm, %1</translation>
    </message>
    <message>
        <source>Ondrix chart, %1, %2</source>
        <translation>Ondrix-Diagramm, %1, %2</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>%1 bis %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3 %4</source>
        <translation>%1 %2 bis %3 %4</translation>
    </message>
    <message>
        <source>Biorhythm chart, %1</source>
        <translation>Biorhythmus-Diagramm, %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fallend</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>Durchschnitt %1</translation>
    </message>
    <message>
        <source>crucial day: %1</source>
        <translation>kritischer Tag: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>next crucial day: %1</source>
        <translation>nächster kritischer Tag: %1</translation>
    </message>
    <message>
        <source>%1, solid curves</source>
        <translation>%1, durchgezogene Kurven</translation>
    </message>
    <message>
        <source>%1, dashed curves</source>
        <translation>%1, gestrichelte Kurven</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>crucial day</source>
        <translation>kritischer Tag</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person&apos;s name, then their values</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s short name, then the day</comment>
        <translation>%2. %1</translation>
    </message>
    <message>
        <source>Average : %1</source>
        <translation>Durchschnitt: %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>a legend row: the cycle, its value</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Crucial Day</source>
        <translation>kritischer Tag</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
    </message>
    <message>
        <source>It is neither a file, a pipe nor a terminal.</source>
        <translation>Es ist weder eine Datei noch eine Pipe noch ein Terminal.</translation>
    </message>
    <message>
        <source>It is one of the files Ondrix keeps its settings and people in.</source>
        <translation>Es ist eine der Dateien, in denen Ondrix seine Einstellungen und Personen aufbewahrt.</translation>
    </message>
    <message>
        <source>It is a pipe nobody reads from.</source>
        <translation>Es ist eine Pipe, aus der niemand liest.</translation>
    </message>
    <message>
        <source>Only part of it could be written; the disk may be full.</source>
        <translation>Es konnte nur ein Teil geschrieben werden; der Datenträger ist möglicherweise voll.</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>It could not be removed.</source>
        <translation>Er konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The program&apos;s folder has a line break or a control character in its name, which a desktop entry cannot hold.</source>
        <translation>Der Ordner des Programms enthält in seinem Namen einen Zeilenumbruch oder ein Steuerzeichen, die ein Desktop-Eintrag nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>Ondrix runs in a sandbox here (Flatpak), and no session reads a log-in entry written from inside it. The reminder cannot be set in this copy of Ondrix yet; a copy installed from a package can set it.</source>
        <translation>Ondrix läuft hier in einer Sandbox (Flatpak), und keine Sitzung liest einen Autostart-Eintrag, der darin geschrieben wurde. In dieser Ondrix-Installation kann die Erinnerung noch nicht eingerichtet werden; eine aus einem Paket installierte kann sie einrichten.</translation>
    </message>
</context>
<context>
    <name>SaveWithDialog</name>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (eine Verknüpfung auf %2)</translation>
    </message>
    <message>
        <source>%1 already exists, in a folder where it cannot be replaced whole.
Do you want to write over it in place?</source>
        <translation>%1 ist bereits vorhanden, in einem Ordner, in dem die Datei nicht als Ganzes ersetzt werden kann.
Möchten Sie sie an Ort und Stelle überschreiben?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>ondrix::AboutPage</name>
    <message>
        <source>The name Ondrix in flaming letters over green, with the three cycles: physical 23 days, emotional 28, intellectual 33</source>
        <translation>Der Name Ondrix in flammenden Buchstaben auf Grün, mit den drei Zyklen: körperlich 23 Tage, emotional 28, intellektuell 33</translation>
    </message>
    <message>
        <source>About Ondrix</source>
        <translation>Über Ondrix</translation>
    </message>
    <message>
        <source>The text about the program</source>
        <translation>Der Text über das Programm</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Website besuchen</translation>
    </message>
</context>
<context>
    <name>ondrix::AudioSinkOutput</name>
    <message>
        <source>no sound device</source>
        <translation>kein Tonausgabegerät</translation>
    </message>
    <message>
        <source>the sound device takes no 16-bit stereo</source>
        <translation>das Tonausgabegerät nimmt kein 16-Bit-Stereo an</translation>
    </message>
    <message>
        <source>the sound device could not be opened</source>
        <translation>das Tonausgabegerät ließ sich nicht öffnen</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarGrid</name>
    <message>
        <source>The year; the table holds the cursor&apos;s month</source>
        <translation>Das Jahr; die Tabelle enthält den Monat des Cursors</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Woche %1</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarKeeper</name>
    <message>
        <source>It could not be removed.</source>
        <translation>Die Datei konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Ihr Ordner konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Speichern unter…</translation>
    </message>
    <message>
        <source>Arrows move a day, Page Up and Page Down a month, Return puts the chart on the day</source>
        <translation>Pfeiltasten: ein Tag, Bild auf und Bild ab: ein Monat, Eingabe stellt das Diagramm auf den Tag</translation>
    </message>
    <message>
        <source>Shows the month before, or the year before in the year view</source>
        <translation>Zeigt den Monat davor, in der Jahresansicht das Jahr davor</translation>
    </message>
    <message>
        <source>Shows the month after, or the year after in the year view</source>
        <translation>Zeigt den Monat danach, in der Jahresansicht das Jahr danach</translation>
    </message>
    <message>
        <source>Saves the month or the year shown as a picture, a drawing or a PDF</source>
        <translation>Speichert den gezeigten Monat oder das Jahr als Bild, Zeichnung oder PDF</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartExports</name>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>SVG files cannot be written: the part of Ondrix that writes them is missing or damaged (%1).</source>
        <translation>SVG-Dateien können nicht geschrieben werden: Der Teil von Ondrix, der sie schreibt, fehlt oder ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.

%2</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Save Calendar As</source>
        <translation>Kalender speichern unter</translation>
    </message>
    <message>
        <source>The calendar could not be saved as %1.

%2</source>
        <translation>Der Kalender konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Export Crucial Days</source>
        <translation>Kritische Tage exportieren</translation>
    </message>
    <message>
        <source>Crucial days for how many months (1 to 60), from %1?</source>
        <translation>Kritische Tage für wie viele Monate (1 bis 60), ab %1?</translation>
    </message>
    <message>
        <source>crucial days</source>
        <translation>kritische Tage</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>The crucial days could not be saved as %1.

%2</source>
        <translation>Die kritischen Tage konnten nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Crucial days saved as %1.</source>
        <translation>Kritische Tage gespeichert als %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartKeys</name>
    <message>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Peak of %1.</source>
        <translation>Höhepunkt: %1.</translation>
    </message>
    <message>
        <source>Trough of %1.</source>
        <translation>Tiefpunkt: %1.</translation>
    </message>
    <message>
        <source>Crucial day of %1.</source>
        <translation>Kritischer Tag: %1.</translation>
    </message>
    <message>
        <source>No peak ahead in the calendar.</source>
        <translation>Kein Höhepunkt mehr im Kalender.</translation>
    </message>
    <message>
        <source>No trough ahead in the calendar.</source>
        <translation>Kein Tiefpunkt mehr im Kalender.</translation>
    </message>
    <message>
        <source>No crucial day ahead in the calendar.</source>
        <translation>Kein kritischer Tag mehr im Kalender.</translation>
    </message>
    <message>
        <source>No crucial day before in the calendar.</source>
        <translation>Kein früherer kritischer Tag im Kalender.</translation>
    </message>
    <message>
        <source>Chart keys: Left and Right, a day; Home and End, the first and the last day; Up and Down, all cycles or one; Page Down and Page Up, the next and the previous crucial day; ] and [, the next peak and trough; P, play the chart as sound, P or Space to stop; + and -, the sound&apos;s speed; Esc while playing, stop the sound; H, these keys.</source>
        <translation>Diagrammtasten: Links und Rechts, ein Tag; Pos1 und Ende, der erste und der letzte Tag; Pfeil nach oben und unten, alle Zyklen oder einer; Bild ab und Bild auf, der nächste und der vorige kritische Tag; ] und [, der nächste Höhepunkt und Tiefpunkt; P, das Diagramm als Ton abspielen, P oder Leertaste zum Anhalten; + und -, das Wiedergabetempo; Esc während der Wiedergabe, den Ton anhalten; H, diese Tasten.</translation>
    </message>
    <message>
        <source>All cycles</source>
        <translation>Alle Zyklen</translation>
    </message>
    <message>
        <source>Reading %1.</source>
        <translation>Vorlesen: %1.</translation>
    </message>
    <message>
        <source>Chart moved to %1.</source>
        <translation>Diagramm verschoben auf %1.</translation>
    </message>
    <message>
        <source>Sound stopped.</source>
        <translation>Ton angehalten.</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Wiedergabe: %1.</translation>
    </message>
    <message>
        <source>Sound speed %1.</source>
        <translation>Wiedergabetempo: %1.</translation>
    </message>
    <message>
        <source>The fastest.</source>
        <translation>Das schnellste.</translation>
    </message>
    <message>
        <source>The slowest.</source>
        <translation>Das langsamste.</translation>
    </message>
    <message>
        <source>Sound output lost.</source>
        <translation>Tonausgabe verloren.</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Keine Tonausgabe: %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartMenu</name>
    <message>
        <source>Copy Chart</source>
        <translation>Diagramm kopieren</translation>
    </message>
    <message>
        <source>Save Chart As…</source>
        <translation>Diagramm speichern unter…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export Crucial Days…</source>
        <translation>Kritische Tage exportieren…</translation>
    </message>
    <message>
        <source>Days…</source>
        <translation>Tage…</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Kalender…</translation>
    </message>
    <message>
        <source>People…</source>
        <translation>Personen…</translation>
    </message>
    <message>
        <source>Hide Comparison</source>
        <translation>Vergleich ausblenden</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days</source>
        <translation>An kritische Tage erinnern</translation>
    </message>
    <message>
        <source>The reminder could not be changed in %1.

%2</source>
        <translation>Die Erinnerung konnte in %1 nicht geändert werden.

%2</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days: on.</source>
        <translation>An kritische Tage erinnern: ein.</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days: off.</source>
        <translation>An kritische Tage erinnern: aus.</translation>
    </message>
    <message>
        <source>Keep My Calendar Current</source>
        <translation>Meinen Kalender aktuell halten</translation>
    </message>
    <message>
        <source>The calendar could not be changed in %1.

%2</source>
        <translation>Der Kalender konnte in %1 nicht geändert werden.

%2</translation>
    </message>
    <message>
        <source>Keep My Calendar Current: on.</source>
        <translation>Meinen Kalender aktuell halten: ein.</translation>
    </message>
    <message>
        <source>Keep My Calendar Current: off.</source>
        <translation>Meinen Kalender aktuell halten: aus.</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Colour-blind Safe on Dark</source>
        <translation>Für Farbenblinde, auf Dunkel</translation>
    </message>
    <message>
        <source>Colour-blind Safe on Light</source>
        <translation>Für Farbenblinde, auf Hell</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Colour scheme: %1.</source>
        <translation>Farbschema: %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartPrinting</name>
    <message>
        <source>Cannot print</source>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>Ondrix cannot print: the part of Ondrix that prints is missing or damaged (%1).</source>
        <translation>Ondrix kann nicht drucken: Der Teil von Ondrix, der druckt, fehlt oder ist beschädigt (%1).</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer or the file chosen could not be written.</source>
        <translation>Die Seite konnte nicht gedruckt werden: Der Drucker oder die gewählte Datei ließ sich nicht beschreiben.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartView</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>ondrix::ColorEditor</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Achsen</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1 Rot</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1 Grün</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1 Blau</translation>
    </message>
    <message>
        <source>Graph Colors</source>
        <translation>Diagrammfarben</translation>
    </message>
    <message>
        <source>Choose the colour to change</source>
        <translation>Wählen Sie die Farbe, die Sie ändern möchten</translation>
    </message>
    <message>
        <source>The colour the sliders change</source>
        <translation>Die Farbe, die die Schieberegler ändern</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Farbvorschau</translation>
    </message>
</context>
<context>
    <name>ondrix::CompareDialog</name>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>100 % when a cycle runs in step, 0 % when it runs half a period apart.</source>
        <translation>100 %, wenn ein Zyklus im Gleichschritt läuft, 0 %, wenn er eine halbe Periode versetzt läuft.</translation>
    </message>
    <message>
        <source>Show on Chart</source>
        <translation>Im Diagramm zeigen</translation>
    </message>
</context>
<context>
    <name>ondrix::DateEntry</name>
    <message>
        <source>Birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Aktueller Tag</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>%1 is not a month from 1 to 12; the field keeps %2.</source>
        <translation>%1 ist kein Monat von 1 bis 12; das Feld behält %2.</translation>
    </message>
    <message>
        <source>%1 is not a day from 1 to 31; the field keeps %2.</source>
        <translation>%1 ist kein Tag von 1 bis 31; das Feld behält %2.</translation>
    </message>
    <message>
        <source>%1 is not a year from 1 to 3000; the field keeps %2.</source>
        <translation>%1 ist kein Jahr von 1 bis 3000; das Feld behält %2.</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>Monat, Tag, Jahr</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>The heading of the date the chart is drawn for</source>
        <translation>Die Überschrift des Datums, für das das Diagramm gezeichnet wird</translation>
    </message>
    <message>
        <source>Apply System Date</source>
        <translation>Systemdatum übernehmen</translation>
    </message>
    <message>
        <source>Makes today the current date</source>
        <translation>Macht heute zum aktuellen Datum</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Shown only: the spin button beside it changes it</source>
        <translation>Nur zur Anzeige: Das Drehfeld daneben ändert es</translation>
    </message>
    <message>
        <source>Changes the field beside it: Up raises it, Down lowers it</source>
        <translation>Ändert das Feld daneben: Pfeil nach oben erhöht, Pfeil nach unten verringert</translation>
    </message>
    <message>
        <source>%1 %2 %3 is no date: the chart keeps the last one.</source>
        <translation>%2. %1 %3 ist kein Datum: das Diagramm behält das letzte.</translation>
    </message>
    <message>
        <source>You have lived</source>
        <translation>Sie haben gelebt</translation>
    </message>
    <message numerus="yes">
        <source>You have lived %n days</source>
        <translation>
            <numerusform>Sie haben %n Tag gelebt</numerusform>
            <numerusform>Sie haben %n Tage gelebt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ondrix::DaysModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Emotional</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellektuell</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>Crucial</source>
        <translation>Kritisch</translation>
    </message>
</context>
<context>
    <name>ondrix::DaysWindow</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Zeigen:</translation>
    </message>
    <message>
        <source>&amp;Crucial days only</source>
        <translation>Nur &amp;kritische Tage</translation>
    </message>
    <message>
        <source>&amp;More cycles</source>
        <translation>&amp;Weitere Zyklen</translation>
    </message>
    <message>
        <source>Intuitive (38 days), aesthetic (43) and spiritual (53)</source>
        <translation>Intuitiv (38 Tage), ästhetisch (43) und spirituell (53)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Save Days As</source>
        <translation>Tage speichern unter</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The days could not be saved as %1.

%2</source>
        <translation>Die Tage konnten nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Whose days</source>
        <translation>Wessen Tage</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Copies the rows chosen, or all, as text for a spreadsheet</source>
        <translation>Kopiert die gewählten Zeilen, oder alle, als Text für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Saves the days as a CSV file</source>
        <translation>Speichert die Tage als CSV-Datei</translation>
    </message>
    <message>
        <source>Prints the days</source>
        <translation>Druckt die Tage</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Nichts zu kopieren.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n days, %1 to %2, as text.</source>
        <translation>
            <numerusform>%n Tag kopiert, %1 bis %2, als Text.</numerusform>
            <numerusform>%n Tage kopiert, %1 bis %2, als Text.</numerusform>
        </translation>
    </message>
    <message>
        <source>Days — %1</source>
        <translation>Tage — %1</translation>
    </message>
    <message>
        <source>Days of someone born %1, %2 to %3, crucial days only</source>
        <translation>Tage eines am %1 Geborenen, %2 bis %3, nur kritische Tage</translation>
    </message>
    <message>
        <source>Days of %1, born %2, %3 to %4, crucial days only</source>
        <translation>Tage von %1, geboren am %2, %3 bis %4, nur kritische Tage</translation>
    </message>
    <message>
        <source>Days of someone born %1, %2 to %3</source>
        <translation>Tage eines am %1 Geborenen, %2 bis %3</translation>
    </message>
    <message>
        <source>Days of %1, born %2, %3 to %4</source>
        <translation>Tage von %1, geboren am %2, %3 bis %4</translation>
    </message>
</context>
<context>
    <name>ondrix::GraphPage</name>
    <message>
        <source>Shows or hides it on the chart</source>
        <translation>Zeigt oder verbirgt es im Diagramm</translation>
    </message>
    <message>
        <source>Day back</source>
        <translation>Einen Tag zurück</translation>
    </message>
    <message>
        <source>Day forth</source>
        <translation>Einen Tag vor</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Einen Monat zurück</translation>
    </message>
    <message>
        <source>Month forth</source>
        <translation>Einen Monat vor</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Ein Jahr zurück</translation>
    </message>
    <message>
        <source>Year forth</source>
        <translation>Ein Jahr vor</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Draws the chart for the current date of the Settings page</source>
        <translation>Zeichnet das Diagramm für das aktuelle Datum der Seite Einstellungen</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Draws the chart a day earlier</source>
        <translation>Zeichnet das Diagramm einen Tag früher</translation>
    </message>
    <message>
        <source>Draws the chart a day later</source>
        <translation>Zeichnet das Diagramm einen Tag später</translation>
    </message>
    <message>
        <source>Draws the chart a month earlier</source>
        <translation>Zeichnet das Diagramm einen Monat früher</translation>
    </message>
    <message>
        <source>Draws the chart a month later</source>
        <translation>Zeichnet das Diagramm einen Monat später</translation>
    </message>
    <message>
        <source>Draws the chart a year earlier</source>
        <translation>Zeichnet das Diagramm ein Jahr früher</translation>
    </message>
    <message>
        <source>Draws the chart a year later</source>
        <translation>Zeichnet das Diagramm ein Jahr später</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Emotionaler Zyklus</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Körperlicher Zyklus</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Intellektueller Zyklus</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Lineale</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>ondrix::KeptCalendarDialog</name>
    <message>
        <source>Keep My Calendar Current</source>
        <translation>Meinen Kalender aktuell halten</translation>
    </message>
    <message>
        <source>Ondrix keeps the crucial days of everyone in your list of people, for the next twelve months, in this file, and rewrites it whenever they change:</source>
        <translation>Ondrix hält die kritischen Tage aller Personen Ihrer Liste für die nächsten zwölf Monate in dieser Datei bereit und schreibt sie neu, sobald sie sich ändern:</translation>
    </message>
    <message>
        <source>The calendar&apos;s file</source>
        <translation>Die Datei des Kalenders</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the file&apos;s path</source>
        <translation>Kopiert den Pfad der Datei</translation>
    </message>
    <message>
        <source>Then, in your calendar program:</source>
        <translation>Dann in Ihrem Kalenderprogramm:</translation>
    </message>
    <message>
        <source>GNOME Calendar and Evolution: add a calendar from this file.</source>
        <translation>GNOME Kalender und Evolution: einen Kalender aus dieser Datei hinzufügen.</translation>
    </message>
    <message>
        <source>KOrganizer: add an iCal file calendar for this file, with “Monitor file” on.</source>
        <translation>KOrganizer: einen Kalender aus einer iCal-Datei für diese Datei hinzufügen, mit eingeschaltetem „Datei überwachen“.</translation>
    </message>
    <message>
        <source>Thunderbird: add a network calendar at %1</source>
        <translation>Thunderbird: einen Netzwerkkalender unter %1 hinzufügen</translation>
    </message>
</context>
<context>
    <name>ondrix::MonthsDialog</name>
    <message>
        <source>%1 is not a number of months from 1 to 60.</source>
        <translation>%1 ist keine Anzahl von Monaten zwischen 1 und 60.</translation>
    </message>
</context>
<context>
    <name>ondrix::OwnPlugin</name>
    <message>
        <source>printing</source>
        <extracomment>The plugin&apos;s kind: %1 in &quot;no %1 plugin at %2&quot; and the other reasons a plugin is refused.</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>%1 is not the %2 plugin</source>
        <extracomment>%1 a file; %2 the plugin&apos;s kind (&quot;printing&quot;).</extracomment>
        <translation>%1 ist nicht das %2-Plugin</translation>
    </message>
    <message>
        <source>no %1 plugin at %2</source>
        <extracomment>%1 the plugin&apos;s kind (&quot;printing&quot;); %2 the file looked for.</extracomment>
        <translation>kein %1-Plugin unter %2</translation>
    </message>
    <message>
        <source>the %1 plugin at %2 may be written by others</source>
        <extracomment>%1 the plugin&apos;s kind (&quot;printing&quot;); %2 its file.</extracomment>
        <translation>das %1-Plugin unter %2 kann von anderen verändert werden</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The plugin&apos;s kind: %1 in &quot;no %1 plugin at %2&quot; and the other reasons a plugin is refused.</extracomment>
        <translation>Ton</translation>
    </message>
</context>
<context>
    <name>ondrix::PeopleDialog</name>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Angezeigt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Hinzufügen…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Compare…</source>
        <translation>Vergleichen…</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>angezeigt</translation>
    </message>
    <message>
        <source>The list is full: it keeps at most %1 people.</source>
        <translation>Die Liste ist voll: Sie fasst höchstens %1 Personen.</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Person hinzufügen</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Person bearbeiten</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Person entfernen</translation>
    </message>
    <message>
        <source>Remove %1 from the list?</source>
        <translation>%1 aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Days lived by %1</source>
        <translation>Gelebte Tage bis %1</translation>
    </message>
    <message>
        <source>Nobody in the list yet. Add… keeps a name with a birth date; it proposes the birth date the window shows, so the first person can be you.</source>
        <translation>Noch niemand in der Liste. „Hinzufügen…“ nimmt einen Namen mit Geburtsdatum auf; es schlägt das Geburtsdatum vor, das das Fenster zeigt, so kann die erste Person Sie selbst sein.</translation>
    </message>
    <message>
        <source>%1 was removed from the list in the meantime, by another copy of Ondrix.</source>
        <translation>%1 wurde inzwischen von einer anderen Ondrix-Instanz aus der Liste entfernt.</translation>
    </message>
    <message>
        <source>Someone called %1 was added to the list in the meantime, by another copy of Ondrix.</source>
        <translation>Jemand namens %1 wurde inzwischen von einer anderen Ondrix-Instanz zur Liste hinzugefügt.</translation>
    </message>
    <message>
        <source>The file could not be written in %1, or a damaged list there could not be kept aside.</source>
        <translation>Die Datei konnte in %1 nicht geschrieben werden, oder eine beschädigte Liste dort konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The list of people could not be saved.

%1</source>
        <translation>Die Personenliste konnte nicht gespeichert werden.

%1</translation>
    </message>
</context>
<context>
    <name>ondrix::PersonDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Please give a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Der Name ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Someone of that name is in the list already.</source>
        <translation>Eine Person dieses Namens ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>The name holds characters that cannot be kept.</source>
        <translation>Der Name enthält Zeichen, die nicht gespeichert werden können.</translation>
    </message>
</context>
<context>
    <name>ondrix::frmMain</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The birth date, the current date and the colours of the chart</source>
        <translation>Das Geburtsdatum, das aktuelle Datum und die Farben des Diagramms</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>The chart with its legend, switches and date steps</source>
        <translation>Das Diagramm mit Legende, Schaltern und Datumsschritten</translation>
    </message>
    <message>
        <source>About Ondrix</source>
        <translation>Über Ondrix</translation>
    </message>
    <message>
        <source>The program&apos;s picture and text</source>
        <translation>Bild und Text des Programms</translation>
    </message>
    <message>
        <source>Settings cannot be kept</source>
        <translation>Die Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Ondrix cannot keep its settings in %1: the folder cannot be written. The dates and colours you set now will be lost when Ondrix closes.</source>
        <translation>Ondrix kann seine Einstellungen nicht in %1 speichern: In den Ordner kann nicht geschrieben werden. Die Daten und Farben, die Sie jetzt einstellen, gehen verloren, wenn Ondrix beendet wird.</translation>
    </message>
    <message numerus="yes">
        <source>The list of people could not be read whole. It was kept as %1, and the list starts from the %n people that could be read.</source>
        <translation>
            <numerusform>Die Personenliste konnte nicht vollständig gelesen werden. Sie wurde als %1 aufbewahrt; die Liste beginnt mit der %n Person, die gelesen werden konnte.</numerusform>
            <numerusform>Die Personenliste konnte nicht vollständig gelesen werden. Sie wurde als %1 aufbewahrt; die Liste beginnt mit den %n Personen, die gelesen werden konnten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list of people in %1 could not be read whole, and it could not be kept aside either. Nothing was changed on the disk; the window shows the %n people that could be read, and changes to the list cannot be saved until the file is mended or its folder can be written.</source>
        <translation>
            <numerusform>Die Personenliste in %1 konnte nicht vollständig gelesen und auch nicht beiseitegelegt werden. Auf dem Datenträger wurde nichts geändert; das Fenster zeigt die %n Person, die gelesen werden konnte, und Änderungen an der Liste können erst gespeichert werden, wenn die Datei repariert ist oder ihr Ordner beschrieben werden kann.</numerusform>
            <numerusform>Die Personenliste in %1 konnte nicht vollständig gelesen und auch nicht beiseitegelegt werden. Auf dem Datenträger wurde nichts geändert; das Fenster zeigt die %n Personen, die gelesen werden konnten, und Änderungen an der Liste können erst gespeichert werden, wenn die Datei repariert ist oder ihr Ordner beschrieben werden kann.</numerusform>
        </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Your dates and colours could not be saved in %1.

The next start shows the ones saved before.</source>
        <translation>Ihre Daten und Farben konnten nicht in %1 gespeichert werden.

Beim nächsten Start erscheinen die zuvor gespeicherten.</translation>
    </message>
    <message>
        <source>Ondrix</source>
        <translation>Ondrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
