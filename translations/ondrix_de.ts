<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>WholeFile</name>
    <message>
        <source>Only part of it could be written; the disk may be full.</source>
        <translation>Es konnte nur ein Teil geschrieben werden; der Datenträger ist möglicherweise voll.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartActions</name>
    <message>
        <source>The picture could not be made.</source>
        <translation>Das Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Diagramm speichern unter</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.

%2</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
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
        <source>Export Crucial Days</source>
        <translation>Kritische Tage exportieren</translation>
    </message>
    <message>
        <source>Crucial days for how many months, from %1?</source>
        <translation>Kritische Tage für wie viele Monate, ab %1?</translation>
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
        <source>Export Crucial Days…</source>
        <translation>Kritische Tage exportieren…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartView</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Biorhythmus-Diagramm</translation>
    </message>
</context>
</TS>
