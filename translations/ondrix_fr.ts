<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarWords</name>
    <message>
        <source>Ondrix calendar, %1</source>
        <translation>Calendrier Ondrix, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>month and year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Born %1</source>
        <translation>Né(e) le %1</translation>
    </message>
    <message>
        <source>%1, born %2</source>
        <translation>%1, né(e) le %2</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>in a ring: a crucial day; bars: up high, down low; top right: the average</source>
        <translation>dans un cercle : un jour critique ; barres : en haut haut, en bas bas ; en haut à droite : la moyenne</translation>
    </message>
    <message>
        <source>a crucial day; the tint: the day&apos;s average</source>
        <translation>un jour critique ; la teinte : la moyenne du jour</translation>
    </message>
</context>
<context>
    <name>ChartReadings</name>
    <message>
        <source>Ondrix chart, %1</source>
        <translation>Graphique Ondrix, %1</translation>
    </message>
    <message>
        <source>Ondrix chart, %1, %2</source>
        <translation>Graphique Ondrix, %1, %2</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>%1 to %2 %3</source>
        <translation>du %1 au %2 %3</translation>
    </message>
    <message>
        <source>%1 %2 to %3 %4</source>
        <translation>du %1 %2 au %3 %4</translation>
    </message>
    <message>
        <source>Biorhythm chart, %1</source>
        <translation>Graphique de biorythmes, %1</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>en hausse</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>en baisse</translation>
    </message>
    <message>
        <source>average %1</source>
        <translation>moyenne %1</translation>
    </message>
    <message>
        <source>crucial day: %1</source>
        <translation>jour critique : %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>next crucial day: %1</source>
        <translation>prochain jour critique : %1</translation>
    </message>
    <message>
        <source>%1, solid curves</source>
        <translation>%1, courbes pleines</translation>
    </message>
    <message>
        <source>%1, dashed curves</source>
        <translation>%1, courbes en tirets</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2 %3, %4 %5</source>
        <translation>%1 : %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>crucial day</source>
        <translation>jour critique</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a person&apos;s name, then their values</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a month&apos;s short name, then the day</comment>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>Average : %1</source>
        <translation>Moyenne : %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <comment>a legend row: the cycle, its value</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Crucial Day</source>
        <translation>jour critique</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
    </message>
    <message>
        <source>It is neither a file, a pipe nor a terminal.</source>
        <translation>Ce n’est ni un fichier, ni un tube, ni un terminal.</translation>
    </message>
    <message>
        <source>It is one of the files Ondrix keeps its settings and people in.</source>
        <translation>C’est l’un des fichiers où Ondrix garde ses réglages et ses personnes.</translation>
    </message>
    <message>
        <source>It is a pipe nobody reads from.</source>
        <translation>C’est un tube que personne ne lit.</translation>
    </message>
    <message>
        <source>Only part of it could be written; the disk may be full.</source>
        <translation>Seule une partie a pu être écrite ; le disque est peut-être plein.</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>It could not be removed.</source>
        <translation>Elle n’a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>The program&apos;s folder has a line break or a control character in its name, which a desktop entry cannot hold.</source>
        <translation>Le nom du dossier du programme contient un saut de ligne ou un caractère de contrôle, qu’une entrée de bureau ne peut pas contenir.</translation>
    </message>
    <message>
        <source>Ondrix runs in a sandbox here (Flatpak), and no session reads a log-in entry written from inside it. The reminder cannot be set in this copy of Ondrix yet; a copy installed from a package can set it.</source>
        <translation>Ondrix s’exécute ici dans un bac à sable (Flatpak), et aucune session ne lit une entrée de démarrage écrite depuis celui-ci. Le rappel ne peut pas encore être mis en place dans cette copie d’Ondrix ; une copie installée depuis un paquet peut le mettre en place.</translation>
    </message>
</context>
<context>
    <name>SaveWithDialog</name>
    <message>
        <source>%1 (a link to %2)</source>
        <translation>%1 (un lien vers %2)</translation>
    </message>
    <message>
        <source>%1 already exists, in a folder where it cannot be replaced whole.
Do you want to write over it in place?</source>
        <translation>%1 existe déjà, dans un dossier où il ne peut pas être remplacé d’un seul tenant.
Voulez-vous l’écraser sur place ?</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>ondrix::AboutPage</name>
    <message>
        <source>The name Ondrix in flaming letters over green, with the three cycles: physical 23 days, emotional 28, intellectual 33</source>
        <translation>Le nom Ondrix en lettres de feu sur fond vert, avec les trois cycles : physique 23 jours, émotionnel 28, intellectuel 33</translation>
    </message>
    <message>
        <source>About Ondrix</source>
        <translation>À propos d’Ondrix</translation>
    </message>
    <message>
        <source>The text about the program</source>
        <translation>Le texte sur le programme</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visiter le site web</translation>
    </message>
</context>
<context>
    <name>ondrix::AudioSinkOutput</name>
    <message>
        <source>no sound device</source>
        <translation>aucun périphérique audio</translation>
    </message>
    <message>
        <source>the sound device takes no 16-bit stereo</source>
        <translation>le périphérique audio n’accepte pas la stéréo 16 bits</translation>
    </message>
    <message>
        <source>the sound device could not be opened</source>
        <translation>le périphérique audio n’a pas pu être ouvert</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarGrid</name>
    <message>
        <source>The year; the table holds the cursor&apos;s month</source>
        <translation>L’année ; le tableau contient le mois du curseur</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Semaine %1</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarKeeper</name>
    <message>
        <source>It could not be removed.</source>
        <translation>Le fichier n’a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>Its folder could not be made.</source>
        <translation>Son dossier n’a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>ondrix::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Année</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Save As…</source>
        <translation>&amp;Enregistrer sous…</translation>
    </message>
    <message>
        <source>Arrows move a day, Page Up and Page Down a month, Return puts the chart on the day</source>
        <translation>Flèches : un jour, Page précédente et Page suivante : un mois, Entrée place le graphique sur ce jour</translation>
    </message>
    <message>
        <source>Shows the month before, or the year before in the year view</source>
        <translation>Affiche le mois précédent, ou l’année précédente dans la vue de l’année</translation>
    </message>
    <message>
        <source>Shows the month after, or the year after in the year view</source>
        <translation>Affiche le mois suivant, ou l’année suivante dans la vue de l’année</translation>
    </message>
    <message>
        <source>Saves the month or the year shown as a picture, a drawing or a PDF</source>
        <translation>Enregistre le mois ou l’année affichés en image, en dessin ou en PDF</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartExports</name>
    <message>
        <source>chart</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>SVG files cannot be written: the part of Ondrix that writes them is missing or damaged (%1).</source>
        <translation>Les fichiers SVG ne peuvent pas être écrits : la partie d’Ondrix qui les écrit est absente ou endommagée (%1).</translation>
    </message>
    <message>
        <source>The picture could not be made.</source>
        <translation>L’image n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Save Chart As</source>
        <translation>Enregistrer le graphique sous</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1.

%2</source>
        <translation>Le graphique n’a pas pu être enregistré sous %1.

%2</translation>
    </message>
    <message>
        <source>Save Calendar As</source>
        <translation>Enregistrer le calendrier sous</translation>
    </message>
    <message>
        <source>The calendar could not be saved as %1.

%2</source>
        <translation>Le calendrier n’a pas pu être enregistré sous %1.

%2</translation>
    </message>
    <message>
        <source>Export Crucial Days</source>
        <translation>Exporter les jours critiques</translation>
    </message>
    <message>
        <source>Crucial days for how many months (1 to 60), from %1?</source>
        <translation>Jours critiques pour combien de mois (1 à 60), à partir du %1 ?</translation>
    </message>
    <message>
        <source>crucial days</source>
        <translation>jours critiques</translation>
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
        <source>Crucial days saved as %1.</source>
        <translation>Jours critiques enregistrés sous %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartKeys</name>
    <message>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>Peak of %1.</source>
        <translation>Sommet : %1.</translation>
    </message>
    <message>
        <source>Trough of %1.</source>
        <translation>Creux : %1.</translation>
    </message>
    <message>
        <source>Crucial day of %1.</source>
        <translation>Jour critique : %1.</translation>
    </message>
    <message>
        <source>No peak ahead in the calendar.</source>
        <translation>Aucun sommet plus loin dans le calendrier.</translation>
    </message>
    <message>
        <source>No trough ahead in the calendar.</source>
        <translation>Aucun creux plus loin dans le calendrier.</translation>
    </message>
    <message>
        <source>No crucial day ahead in the calendar.</source>
        <translation>Aucun jour critique plus loin dans le calendrier.</translation>
    </message>
    <message>
        <source>No crucial day before in the calendar.</source>
        <translation>Aucun jour critique plus tôt dans le calendrier.</translation>
    </message>
    <message>
        <source>Chart keys: Left and Right, a day; Home and End, the first and the last day; Up and Down, all cycles or one; Page Down and Page Up, the next and the previous crucial day; ] and [, the next peak and trough; P, play the chart as sound, P or Space to stop; + and -, the sound&apos;s speed; Esc while playing, stop the sound; H, these keys.</source>
        <translation>Touches du graphique : Gauche et Droite, un jour ; Début et Fin, le premier et le dernier jour ; Haut et Bas, tous les cycles ou un seul ; Page suivante et Page précédente, le jour critique suivant et le précédent ; ] et [, le sommet et le creux suivants ; P, jouer le graphique en son, P ou Espace pour arrêter ; + et -, la vitesse de lecture audio ; Échap pendant la lecture audio, arrêter le son ; H, ces touches.</translation>
    </message>
    <message>
        <source>All cycles</source>
        <translation>Tous les cycles</translation>
    </message>
    <message>
        <source>Reading %1.</source>
        <translation>Lecture : %1.</translation>
    </message>
    <message>
        <source>Chart moved to %1.</source>
        <translation>Graphique déplacé au %1.</translation>
    </message>
    <message>
        <source>Sound stopped.</source>
        <translation>Son arrêté.</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Lecture audio : %1.</translation>
    </message>
    <message>
        <source>Sound speed %1.</source>
        <translation>Vitesse de lecture audio : %1.</translation>
    </message>
    <message>
        <source>The fastest.</source>
        <translation>La plus rapide.</translation>
    </message>
    <message>
        <source>The slowest.</source>
        <translation>La plus lente.</translation>
    </message>
    <message>
        <source>Sound output lost.</source>
        <translation>Sortie audio perdue.</translation>
    </message>
    <message>
        <source>No sound output: %1.</source>
        <translation>Pas de sortie audio : %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartMenu</name>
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
        <source>Export Crucial Days…</source>
        <translation>Exporter les jours critiques…</translation>
    </message>
    <message>
        <source>Days…</source>
        <translation>Jours…</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Calendrier…</translation>
    </message>
    <message>
        <source>People…</source>
        <translation>Personnes…</translation>
    </message>
    <message>
        <source>Hide Comparison</source>
        <translation>Masquer la comparaison</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days</source>
        <translation>Me rappeler les jours critiques</translation>
    </message>
    <message>
        <source>The reminder could not be changed in %1.

%2</source>
        <translation>Le rappel n’a pas pu être modifié dans %1.

%2</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days: on.</source>
        <translation>Me rappeler les jours critiques : activé.</translation>
    </message>
    <message>
        <source>Remind Me on Crucial Days: off.</source>
        <translation>Me rappeler les jours critiques : désactivé.</translation>
    </message>
    <message>
        <source>Keep My Calendar Current</source>
        <translation>Garder mon calendrier à jour</translation>
    </message>
    <message>
        <source>The calendar could not be changed in %1.

%2</source>
        <translation>Le calendrier n’a pas pu être modifié dans %1.

%2</translation>
    </message>
    <message>
        <source>Keep My Calendar Current: on.</source>
        <translation>Garder mon calendrier à jour : activé.</translation>
    </message>
    <message>
        <source>Keep My Calendar Current: off.</source>
        <translation>Garder mon calendrier à jour : désactivé.</translation>
    </message>
    <message>
        <source>Colour Scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Colour-blind Safe on Dark</source>
        <translation>Pour daltoniens, sur fond sombre</translation>
    </message>
    <message>
        <source>Colour-blind Safe on Light</source>
        <translation>Pour daltoniens, sur fond clair</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Colour scheme: %1.</source>
        <translation>Jeu de couleurs : %1.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartPrinting</name>
    <message>
        <source>Cannot print</source>
        <translation>Impossible d’imprimer</translation>
    </message>
    <message>
        <source>Ondrix cannot print: the part of Ondrix that prints is missing or damaged (%1).</source>
        <translation>Ondrix ne peut pas imprimer : la partie d’Ondrix qui imprime est absente ou endommagée (%1).</translation>
    </message>
    <message>
        <source>The page could not be printed: the printer or the file chosen could not be written.</source>
        <translation>La page n’a pas pu être imprimée : l’imprimante ou le fichier choisi n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>ondrix::ChartView</name>
    <message>
        <source>Biorhythm chart</source>
        <translation>Graphique des biorythmes</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
</context>
<context>
    <name>ondrix::ColorEditor</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>%1 red</source>
        <translation>%1, rouge</translation>
    </message>
    <message>
        <source>%1 green</source>
        <translation>%1, vert</translation>
    </message>
    <message>
        <source>%1 blue</source>
        <translation>%1, bleu</translation>
    </message>
    <message>
        <source>Graph Colors</source>
        <translation>Couleurs du graphique</translation>
    </message>
    <message>
        <source>Choose the colour to change</source>
        <translation>Choisissez la couleur à modifier</translation>
    </message>
    <message>
        <source>The colour the sliders change</source>
        <translation>La couleur que modifient les curseurs</translation>
    </message>
    <message>
        <source>Colour preview</source>
        <translation>Aperçu de la couleur</translation>
    </message>
</context>
<context>
    <name>ondrix::CompareDialog</name>
    <message>
        <source>%1: %2 %</source>
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>100 % when a cycle runs in step, 0 % when it runs half a period apart.</source>
        <translation>100 % quand un cycle est en phase, 0 % quand il est décalé d’une demi-période.</translation>
    </message>
    <message>
        <source>Show on Chart</source>
        <translation>Afficher sur le graphique</translation>
    </message>
</context>
<context>
    <name>ondrix::DateEntry</name>
    <message>
        <source>Birth month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth day</source>
        <translation>Jour de naissance</translation>
    </message>
    <message>
        <source>Birth year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mois courant</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Jour courant</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Année courante</translation>
    </message>
    <message>
        <source>%1 is not a month from 1 to 12; the field keeps %2.</source>
        <translation>%1 n’est pas un mois de 1 à 12 ; le champ garde %2.</translation>
    </message>
    <message>
        <source>%1 is not a day from 1 to 31; the field keeps %2.</source>
        <translation>%1 n’est pas un jour de 1 à 31 ; le champ garde %2.</translation>
    </message>
    <message>
        <source>%1 is not a year from 1 to 3000; the field keeps %2.</source>
        <translation>%1 n’est pas une année de 1 à 3000 ; le champ garde %2.</translation>
    </message>
    <message>
        <source>Birthdate</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>month, day, year</source>
        <translation>mois, jour, année</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Date courante</translation>
    </message>
    <message>
        <source>The heading of the date the chart is drawn for</source>
        <translation>Le titre de la date pour laquelle le graphique est tracé</translation>
    </message>
    <message>
        <source>Apply System Date</source>
        <translation>Appliquer la date du système</translation>
    </message>
    <message>
        <source>Makes today the current date</source>
        <translation>Fait d’aujourd’hui la date courante</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Shown only: the spin button beside it changes it</source>
        <translation>Affichage seul : le bouton fléché à côté le modifie</translation>
    </message>
    <message>
        <source>Changes the field beside it: Up raises it, Down lowers it</source>
        <translation>Modifie le champ à côté : Haut l’augmente, Bas le diminue</translation>
    </message>
    <message>
        <source>%1 %2 %3 is no date: the chart keeps the last one.</source>
        <translation>Le %2 %1 %3 n’est pas une date : le graphique garde la dernière.</translation>
    </message>
    <message>
        <source>You have lived</source>
        <translation>Vous avez vécu</translation>
    </message>
    <message numerus="yes">
        <source>You have lived %n days</source>
        <translation>
            <numerusform>Vous avez vécu %n jour</numerusform>
            <numerusform>Vous avez vécu %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ondrix::DaysModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Physical</source>
        <translation>Physique</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Émotionnel</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Intellectuel</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Intuitive</source>
        <translation>Intuitif</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Esthétique</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituel</translation>
    </message>
    <message>
        <source>Crucial</source>
        <translation>Critique</translation>
    </message>
</context>
<context>
    <name>ondrix::DaysWindow</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>A&amp;fficher :</translation>
    </message>
    <message>
        <source>&amp;Crucial days only</source>
        <translation>Jours &amp;critiques seulement</translation>
    </message>
    <message>
        <source>&amp;More cycles</source>
        <translation>&amp;Autres cycles</translation>
    </message>
    <message>
        <source>Intuitive (38 days), aesthetic (43) and spiritual (53)</source>
        <translation>Intuitif (38 jours), esthétique (43) et spirituel (53)</translation>
    </message>
    <message>
        <source>Cop&amp;y</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Save Days As</source>
        <translation>Enregistrer les jours sous</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The days could not be saved as %1.

%2</source>
        <translation>Les jours n’ont pas pu être enregistrés sous %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Whose days</source>
        <translation>Jours de qui</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Copies the rows chosen, or all, as text for a spreadsheet</source>
        <translation>Copie les lignes choisies, ou toutes, en texte pour un tableur</translation>
    </message>
    <message>
        <source>Saves the days as a CSV file</source>
        <translation>Enregistre les jours dans un fichier CSV</translation>
    </message>
    <message>
        <source>Prints the days</source>
        <translation>Imprime les jours</translation>
    </message>
    <message>
        <source>Nothing to copy.</source>
        <translation>Rien à copier.</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n days, %1 to %2, as text.</source>
        <translation>
            <numerusform>%n jour copié, du %1 au %2, en texte.</numerusform>
            <numerusform>%n jours copiés, du %1 au %2, en texte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Days — %1</source>
        <translation>Jours — %1</translation>
    </message>
    <message>
        <source>Days of someone born %1, %2 to %3, crucial days only</source>
        <translation>Jours d’une personne née le %1, du %2 au %3, jours critiques seulement</translation>
    </message>
    <message>
        <source>Days of %1, born %2, %3 to %4, crucial days only</source>
        <translation>Jours de %1, né(e) le %2, du %3 au %4, jours critiques seulement</translation>
    </message>
    <message>
        <source>Days of someone born %1, %2 to %3</source>
        <translation>Jours d’une personne née le %1, du %2 au %3</translation>
    </message>
    <message>
        <source>Days of %1, born %2, %3 to %4</source>
        <translation>Jours de %1, né(e) le %2, du %3 au %4</translation>
    </message>
</context>
<context>
    <name>ondrix::GraphPage</name>
    <message>
        <source>Shows or hides it on the chart</source>
        <translation>L’affiche ou le masque sur le graphique</translation>
    </message>
    <message>
        <source>Day back</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Day forth</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Month forth</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Year forth</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Current Date</source>
        <translation>Date courante</translation>
    </message>
    <message>
        <source>Draws the chart for the current date of the Settings page</source>
        <translation>Trace le graphique pour la date courante de la page Réglages</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Draws the chart a day earlier</source>
        <translation>Trace le graphique un jour plus tôt</translation>
    </message>
    <message>
        <source>Draws the chart a day later</source>
        <translation>Trace le graphique un jour plus tard</translation>
    </message>
    <message>
        <source>Draws the chart a month earlier</source>
        <translation>Trace le graphique un mois plus tôt</translation>
    </message>
    <message>
        <source>Draws the chart a month later</source>
        <translation>Trace le graphique un mois plus tard</translation>
    </message>
    <message>
        <source>Draws the chart a year earlier</source>
        <translation>Trace le graphique un an plus tôt</translation>
    </message>
    <message>
        <source>Draws the chart a year later</source>
        <translation>Trace le graphique un an plus tard</translation>
    </message>
    <message>
        <source>Emotional Cycle</source>
        <translation>Cycle émotionnel</translation>
    </message>
    <message>
        <source>Physical Cycle</source>
        <translation>Cycle physique</translation>
    </message>
    <message>
        <source>Intellectual Cycle</source>
        <translation>Cycle intellectuel</translation>
    </message>
    <message>
        <source>Rulers</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
</context>
<context>
    <name>ondrix::KeptCalendarDialog</name>
    <message>
        <source>Keep My Calendar Current</source>
        <translation>Garder mon calendrier à jour</translation>
    </message>
    <message>
        <source>Ondrix keeps the crucial days of everyone in your list of people, for the next twelve months, in this file, and rewrites it whenever they change:</source>
        <translation>Ondrix garde les jours critiques de toutes les personnes de votre liste, pour les douze prochains mois, dans ce fichier, et le réécrit chaque fois qu’ils changent :</translation>
    </message>
    <message>
        <source>The calendar&apos;s file</source>
        <translation>Le fichier du calendrier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copies the file&apos;s path</source>
        <translation>Copie le chemin du fichier</translation>
    </message>
    <message>
        <source>Then, in your calendar program:</source>
        <translation>Puis, dans votre programme de calendrier :</translation>
    </message>
    <message>
        <source>GNOME Calendar and Evolution: add a calendar from this file.</source>
        <translation>Agenda de GNOME et Evolution : ajouter un calendrier à partir de ce fichier.</translation>
    </message>
    <message>
        <source>KOrganizer: add an iCal file calendar for this file, with “Monitor file” on.</source>
        <translation>KOrganizer : ajouter un calendrier de fichier iCal pour ce fichier, avec « Surveiller le fichier » activé.</translation>
    </message>
    <message>
        <source>Thunderbird: add a network calendar at %1</source>
        <translation>Thunderbird : ajouter un agenda réseau à l’adresse %1</translation>
    </message>
</context>
<context>
    <name>ondrix::MonthsDialog</name>
    <message>
        <source>%1 is not a number of months from 1 to 60.</source>
        <translation>%1 n’est pas un nombre de mois entre 1 et 60.</translation>
    </message>
</context>
<context>
    <name>ondrix::OwnPlugin</name>
    <message>
        <source>printing</source>
        <extracomment>The plugin&apos;s kind: %1 in &quot;no %1 plugin at %2&quot; and the other reasons a plugin is refused.</extracomment>
        <translation>d’impression</translation>
    </message>
    <message>
        <source>%1 is not the %2 plugin</source>
        <extracomment>%1 a file; %2 the plugin&apos;s kind (&quot;printing&quot;).</extracomment>
        <translation>%1 n’est pas le module %2</translation>
    </message>
    <message>
        <source>no %1 plugin at %2</source>
        <extracomment>%1 the plugin&apos;s kind (&quot;printing&quot;); %2 the file looked for.</extracomment>
        <translation>aucun module %1 à l’emplacement %2</translation>
    </message>
    <message>
        <source>the %1 plugin at %2 may be written by others</source>
        <extracomment>%1 the plugin&apos;s kind (&quot;printing&quot;); %2 its file.</extracomment>
        <translation>le module %1 à l’emplacement %2 peut être modifié par d’autres</translation>
    </message>
    <message>
        <source>sound</source>
        <extracomment>The plugin&apos;s kind: %1 in &quot;no %1 plugin at %2&quot; and the other reasons a plugin is refused.</extracomment>
        <translation>audio</translation>
    </message>
</context>
<context>
    <name>ondrix::PeopleDialog</name>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Affichée</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Add…</source>
        <translation>Ajouter…</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Compare…</source>
        <translation>Comparer…</translation>
    </message>
    <message>
        <source>shown</source>
        <translation>affichée</translation>
    </message>
    <message>
        <source>The list is full: it keeps at most %1 people.</source>
        <translation>La liste est pleine : elle contient au plus %1 personnes.</translation>
    </message>
    <message>
        <source>Add Person</source>
        <translation>Ajouter une personne</translation>
    </message>
    <message>
        <source>Edit Person</source>
        <translation>Modifier la personne</translation>
    </message>
    <message>
        <source>Remove Person</source>
        <translation>Retirer la personne</translation>
    </message>
    <message>
        <source>Remove %1 from the list?</source>
        <translation>Retirer %1 de la liste ?</translation>
    </message>
    <message>
        <source>Days lived by %1</source>
        <translation>Jours vécus au %1</translation>
    </message>
    <message>
        <source>Nobody in the list yet. Add… keeps a name with a birth date; it proposes the birth date the window shows, so the first person can be you.</source>
        <translation>Personne dans la liste pour l’instant. « Ajouter… » garde un nom avec une date de naissance ; il propose la date de naissance que montre la fenêtre, et la première personne peut être vous.</translation>
    </message>
    <message>
        <source>%1 was removed from the list in the meantime, by another copy of Ondrix.</source>
        <translation>%1 a été retiré de la liste entre-temps, par une autre copie d’Ondrix.</translation>
    </message>
    <message>
        <source>Someone called %1 was added to the list in the meantime, by another copy of Ondrix.</source>
        <translation>Quelqu’un du nom de %1 a été ajouté à la liste entre-temps, par une autre copie d’Ondrix.</translation>
    </message>
    <message>
        <source>The file could not be written in %1, or a damaged list there could not be kept aside.</source>
        <translation>Le fichier n’a pas pu être écrit dans %1, ou une liste abîmée n’a pas pu y être mise de côté.</translation>
    </message>
    <message>
        <source>The list of people could not be saved.

%1</source>
        <translation>La liste des personnes n’a pas pu être enregistrée.

%1</translation>
    </message>
</context>
<context>
    <name>ondrix::PersonDialog</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Please give a name.</source>
        <translation>Veuillez indiquer un nom.</translation>
    </message>
    <message>
        <source>The name is too long: at most %1 characters.</source>
        <translation>Le nom est trop long : %1 caractères au plus.</translation>
    </message>
    <message>
        <source>Someone of that name is in the list already.</source>
        <translation>Une personne de ce nom figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>The name holds characters that cannot be kept.</source>
        <translation>Le nom contient des caractères qui ne peuvent pas être conservés.</translation>
    </message>
</context>
<context>
    <name>ondrix::frmMain</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The birth date, the current date and the colours of the chart</source>
        <translation>La date de naissance, la date courante et les couleurs du graphique</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>The chart with its legend, switches and date steps</source>
        <translation>Le graphique avec sa légende, ses interrupteurs et ses pas de date</translation>
    </message>
    <message>
        <source>About Ondrix</source>
        <translation>À propos d’Ondrix</translation>
    </message>
    <message>
        <source>The program&apos;s picture and text</source>
        <translation>L’image et le texte du programme</translation>
    </message>
    <message>
        <source>Settings cannot be kept</source>
        <translation>Les réglages ne peuvent pas être conservés</translation>
    </message>
    <message>
        <source>Ondrix cannot keep its settings in %1: the folder cannot be written. The dates and colours you set now will be lost when Ondrix closes.</source>
        <translation>Ondrix ne peut pas conserver ses réglages dans %1 : le dossier n’est pas accessible en écriture. Les dates et les couleurs que vous réglez maintenant seront perdues à la fermeture d’Ondrix.</translation>
    </message>
    <message numerus="yes">
        <source>The list of people could not be read whole. It was kept as %1, and the list starts from the %n people that could be read.</source>
        <translation>
            <numerusform>La liste des personnes n’a pas pu être lue en entier. Elle a été conservée sous %1, et la liste repart de la %n personne qui a pu être lue.</numerusform>
            <numerusform>La liste des personnes n’a pas pu être lue en entier. Elle a été conservée sous %1, et la liste repart des %n personnes qui ont pu être lues.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The list of people in %1 could not be read whole, and it could not be kept aside either. Nothing was changed on the disk; the window shows the %n people that could be read, and changes to the list cannot be saved until the file is mended or its folder can be written.</source>
        <translation>
            <numerusform>La liste des personnes dans %1 n’a pas pu être lue en entier, ni être mise de côté. Rien n’a été changé sur le disque ; la fenêtre montre la %n personne qui a pu être lue, et les changements de la liste ne pourront être enregistrés qu’une fois le fichier réparé ou son dossier accessible en écriture.</numerusform>
            <numerusform>La liste des personnes dans %1 n’a pas pu être lue en entier, ni être mise de côté. Rien n’a été changé sur le disque ; la fenêtre montre les %n personnes qui ont pu être lues, et les changements de la liste ne pourront être enregistrés qu’une fois le fichier réparé ou son dossier accessible en écriture.</numerusform>
        </translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Your dates and colours could not be saved in %1.

The next start shows the ones saved before.</source>
        <translation>Vos dates et vos couleurs n’ont pas pu être enregistrées dans %1.

Au prochain démarrage, ce sont celles enregistrées auparavant qui s’affichent.</translation>
    </message>
    <message>
        <source>Ondrix</source>
        <translation>Ondrix</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
</TS>
