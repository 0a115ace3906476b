<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>WholeFile</name>
    <message>
        <source>Only part of it could be written; the disk may be full.</source>
        <translation>Seule une partie a pu être écrite ; le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartActions</name>
    <message>
        <source>The picture could not be made.</source>
        <translation>L’image n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.

%2</source>
        <translation>Le graphique n’a pas pu être enregistré sous %1.

%2</translation>
    </message>
    <message>
        <source>Copy Chart</source>
        <translation>Copier le graphique</translation>
    </message>
    <message>
        <source>Save Chart As…</source>
        <translation>Enregistrer le graphique sous…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Export Crucial Days</source>
        <translation>Exporter les jours critiques</translation>
    </message>
    <message>
        <source>Crucial days for how many months, from %1?</source>
        <translation>Jours critiques sur combien de mois, à partir du %1 ?</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>The crucial days could not be saved as %1.

%2</source>
        <translation>Les jours critiques n’ont pas pu être enregistrés sous %1.

%2</translation>
    </message>
    <message>
        <source>Export Crucial Days…</source>
        <translation>Exporter les jours critiques…</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartView</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
</context>
</TS>
