<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zq::About</name>
    <message>
        <source>Zq_Edit %1

The level editor for Zelmo Quab, the brick-breaking game for the Commodore 64. It edits the bricks, names, bonus types, objects and shot counts of the game&apos;s 32 levels and its unlimited-lives setting, and writes them back into the game&apos;s program file.</source>
        <translation>Zq_Edit %1

Der Level-Editor für Zelmo Quab, das Steinbrecherspiel für den Commodore 64. Er bearbeitet die Steine, Namen, Bonusarten, Objekte und Schusszahlen der 32 Level des Spiels und seine Einstellung für unendlich viele Leben und schreibt sie in die Programmdatei des Spiels zurück.</translation>
    </message>
</context>
<context>
    <name>zq::CompareCommands</name>
    <message>
        <source>Co&amp;mpare with</source>
        <translation>Vergleic&amp;hen mit</translation>
    </message>
    <message>
        <source>&amp;Other file...</source>
        <translation>&amp;Andere Datei...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Next &amp;differing level</source>
        <translation>Nächstes a&amp;bweichendes Level</translation>
    </message>
    <message>
        <source>Previous differing l&amp;evel</source>
        <translation>Voriges abwei&amp;chendes Level</translation>
    </message>
    <message>
        <source>Ta&amp;ke level</source>
        <translation>Level ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Comparison ended: %1 was closed</source>
        <translation>Vergleich beendet: %1 wurde geschlossen</translation>
    </message>
    <message>
        <source>Ta&amp;ke level from %1</source>
        <extracomment>%1 is the name of the file compared with</extracomment>
        <translation>Level ü&amp;bernehmen aus %1</translation>
    </message>
</context>
<context>
    <name>zq::DocumentComparison</name>
    <message>
        <source>No level differs from %1</source>
        <translation>Kein Level weicht von %1 ab</translation>
    </message>
    <message>
        <source>Level %1 is the only level that differs from %2</source>
        <translation>Level %1 ist das einzige Level, das von %2 abweicht</translation>
    </message>
    <message>
        <source>Round past level %1 to level %2</source>
        <extracomment>%1 is the last or the first level, %2 the level reached</extracomment>
        <translation>Über Level %1 hinaus weiter zu Level %2</translation>
    </message>
</context>
<context>
    <name>zq::EditCommands</name>
    <message>
        <source>%1 %2</source>
        <extracomment>The Undo or Redo item (&quot;&amp;Undo&quot;) and the name of the step it takes back or does again (&quot;Paint&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>D&amp;eselect</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>Delete cell&amp;s</source>
        <translation>&amp;Zellen löschen</translation>
    </message>
    <message>
        <source>Tra&amp;nsparent empty cells</source>
        <translation>Leere Zellen durch&amp;sichtig</translation>
    </message>
    <message>
        <source>Move cells up</source>
        <translation>Zellen nach oben verschieben</translation>
    </message>
    <message>
        <source>Move cells down</source>
        <translation>Zellen nach unten verschieben</translation>
    </message>
    <message>
        <source>Move cells left</source>
        <translation>Zellen nach links verschieben</translation>
    </message>
    <message>
        <source>Move cells right</source>
        <translation>Zellen nach rechts verschieben</translation>
    </message>
    <message>
        <source>Trans&amp;form</source>
        <translation>Umf&amp;ormen</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>&amp;Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>&amp;Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Nach &amp;oben schieben</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Nach &amp;unten schieben</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Nach &amp;links schieben</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Nach &amp;rechts schieben</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <translation>Zellen a&amp;usschneiden</translation>
    </message>
    <message>
        <source>Cu&amp;t level</source>
        <translation>Level a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <translation>Zellen &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy level</source>
        <translation>Level &amp;kopieren</translation>
    </message>
</context>
<context>
    <name>zq::EditingSession</name>
    <message>
        <source>opening another file</source>
        <translation>dem Öffnen einer anderen Datei</translation>
    </message>
    <message>
        <source>the levels</source>
        <translation>die Level</translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <extracomment>%1 is the file, %2 what comes after (&quot;closing&quot;, &quot;opening another file&quot;, &quot;logging out&quot;).</extracomment>
        <translation>Änderungen an %1 vor %2 speichern?</translation>
    </message>
</context>
<context>
    <name>zq::EntryChooser</name>
    <message>
        <source>Which program is the game?</source>
        <translation>Welches Programm ist das Spiel?</translation>
    </message>
    <message>
        <source>%1 holds these programs. Which one is the game?</source>
        <translation>%1 enthält diese Programme. Welches davon ist das Spiel?</translation>
    </message>
    <message>
        <source>%1  (%2 blocks)</source>
        <translation>%1  (%2 Blöcke)</translation>
    </message>
</context>
<context>
    <name>zq::ExportCommands</name>
    <message>
        <source>Export level &amp;picture...</source>
        <translation>Level als &amp;Bild exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;all levels...</source>
        <translation>&amp;Alle Level exportieren...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Export level picture</source>
        <translation>Level als Bild exportieren</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Export all levels</source>
        <translation>Alle Level exportieren</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Alle Level</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>Nicht genug Speicher für das Bild</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>Das Bild %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <extracomment>What was exported (&quot;Level 5&quot;, &quot;All levels&quot;) and the picture&apos;s file name.</extracomment>
        <translation>%1 exportiert nach %2</translation>
    </message>
</context>
<context>
    <name>zq::FileCommands</name>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>opening another file</source>
        <translation>dem Öffnen einer anderen Datei</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>dem Schließen</translation>
    </message>
</context>
<context>
    <name>zq::FileDrop</name>
    <message>
        <source>Not opened: only one game file can be dropped here</source>
        <translation>Nicht geöffnet: Hier kann nur eine Spieldatei abgelegt werden</translation>
    </message>
</context>
<context>
    <name>zq::GameFileDialog</name>
    <message>
        <source>Disk images, PC64 files, tape archives (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)</source>
        <translation>Disketten-Images, PC64-Dateien, Band-Archive (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)</translation>
    </message>
</context>
<context>
    <name>zq::HistoryPanel</name>
    <message>
        <source>Hi&amp;story</source>
        <translation>Verlau&amp;f</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>As opened</source>
        <translation>Geöffneter Stand</translation>
    </message>
</context>
<context>
    <name>zq::LevelCommands</name>
    <message>
        <source>Cu&amp;t level</source>
        <translation>Level a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy level</source>
        <translation>Level &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste level</source>
        <translation>Level &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <translation>Level &amp;duplizieren</translation>
    </message>
    <message>
        <source>S&amp;wap level with ...</source>
        <translation>Level &amp;tauschen mit ...</translation>
    </message>
    <message>
        <source>C&amp;lear level</source>
        <translation>Level &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Move level to ...</source>
        <translation>Level &amp;verschieben nach ...</translation>
    </message>
    <message>
        <source>&amp;Insert empty level</source>
        <translation>Leeres Level ein&amp;fügen</translation>
    </message>
    <message>
        <source>The program that holds the clipboard does not answer</source>
        <translation>Das Programm, das die Zwischenablage hält, antwortet nicht</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <translation>Zellen &amp;einfügen</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste: %1</source>
        <translation>Die Zwischenablage enthält keine Zellen zum Einfügen: %1</translation>
    </message>
    <message>
        <source>Duplicating level %1 moves the levels after it down by one place: the last level, %2, drops off the end.

Duplicate level %1?</source>
        <translation>Wenn Level %1 dupliziert wird, rücken die Level danach um einen Platz nach hinten: Das letzte Level, %2, fällt heraus.

Level %1 duplizieren?</translation>
    </message>
    <message>
        <source>Move level</source>
        <translation>Level verschieben</translation>
    </message>
    <message>
        <source>Move level %1 to place:</source>
        <translation>Level %1 an den Platz:</translation>
    </message>
    <message>
        <source>Inserting an empty level at %1 moves level %1 and the levels after it down by one place: the last level, %2, drops off the end.

Insert an empty level at %1?</source>
        <translation>Ein leeres Level bei %1 einzufügen rückt Level %1 und die Level danach um einen Platz nach hinten: Das letzte Level, %2, fällt heraus.

Ein leeres Level bei %1 einfügen?</translation>
    </message>
    <message>
        <source>Swap level</source>
        <translation>Level tauschen</translation>
    </message>
    <message>
        <source>Swap level %1 with level:</source>
        <translation>Level %1 tauschen mit Level:</translation>
    </message>
</context>
<context>
    <name>zq::LevelComparison</name>
    <message>
        <source>1 cell differs from %1</source>
        <extracomment>%1 is the other file&apos;s name</extracomment>
        <translation>1 Zelle weicht von %1 ab</translation>
    </message>
    <message>
        <source>%1 cells differ from %2</source>
        <extracomment>%1 is how many cells of the level differ, more than one; %2 is the other file&apos;s name</extracomment>
        <translation>%1 Zellen weichen von %2 ab</translation>
    </message>
    <message>
        <source>1 cell under the walls differs</source>
        <translation>1 Zelle unter den Wänden weicht ab</translation>
    </message>
    <message>
        <source>%1 cells under the walls differ</source>
        <extracomment>%1 is how many cells under the side walls differ, more than one</extracomment>
        <translation>%1 Zellen unter den Wänden weichen ab</translation>
    </message>
    <message>
        <source>name and attributes differ</source>
        <translation>Name und Eigenschaften weichen ab</translation>
    </message>
    <message>
        <source>name and attributes the same</source>
        <translation>Name und Eigenschaften gleich</translation>
    </message>
    <message>
        <source>name differs, attributes the same</source>
        <translation>Name weicht ab, Eigenschaften gleich</translation>
    </message>
    <message>
        <source>attributes differ, name the same</source>
        <translation>Eigenschaften weichen ab, Name gleich</translation>
    </message>
    <message>
        <source>Level %1 is the same in %2</source>
        <extracomment>%1 is the level&apos;s number, %2 the other file&apos;s name</extracomment>
        <translation>Level %1 stimmt mit %2 überein</translation>
    </message>
    <message>
        <source>Level %1: bricks the same as in %2; %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the other file&apos;s name, %3 how its name and attributes compare</extracomment>
        <translation>Level %1: Steine wie in %2; %3</translation>
    </message>
    <message>
        <source>Level %1: %2; %3</source>
        <extracomment>%1 is the level&apos;s number, %2 how many of its cells differ, %3 how its name and attributes compare</extracomment>
        <translation>Level %1: %2; %3</translation>
    </message>
</context>
<context>
    <name>zq::LevelEdits</name>
    <message>
        <source>The clipboard holds no levels to paste: %1</source>
        <translation>Die Zwischenablage enthält keine Level zum Einfügen: %1</translation>
    </message>
    <message>
        <source>The clipboard holds %1 levels; from level %2 on there are %3 places</source>
        <translation>Die Zwischenablage enthält %1 Level; ab Level %2 gibt es %3 Plätze</translation>
    </message>
    <message>
        <source>%1 levels are dropped; from level %2 on there are %3 places</source>
        <translation>%1 Level wurden abgelegt; ab Level %2 gibt es %3 Plätze</translation>
    </message>
</context>
<context>
    <name>zq::LevelsPanel</name>
    <message>
        <source>Le&amp;vels panel</source>
        <translation>Level-&amp;Übersicht</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>zq::LevelsPanelAccessible</name>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <translation>Level %1 %2</translation>
    </message>
    <message>
        <source>%1, differs from %2</source>
        <translation>%1, weicht von %2 ab</translation>
    </message>
</context>
<context>
    <name>zq::MarkCommands</name>
    <message>
        <source>Show &amp;grid</source>
        <translation>G&amp;itter zeigen</translation>
    </message>
    <message>
        <source>&amp;Highlight cell</source>
        <translation>&amp;Zelle hervorheben</translation>
    </message>
</context>
<context>
    <name>zq::OpenWindows</name>
    <message>
        <source>another window</source>
        <translation>einem anderen Fenster</translation>
    </message>
    <message>
        <source>No program loaded</source>
        <translation>Kein Programm geladen</translation>
    </message>
</context>
<context>
    <name>zq::PlayfieldAccessible</name>
    <message>
        <source>Playfield</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>zq::Questions</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Save over it anyway?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem darüber speichern?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Restore them?</source>
        <translation>Ungespeicherte Änderungen an %1 vom %2 wurden gerettet. Wiederherstellen?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be read: it holds no changes that could be restored. Remove it?</source>
        <translation>Die Wiederherstellungsdatei %1 kann nicht gelesen werden: Sie enthält keine Änderungen, die sich wiederherstellen ließen. Entfernen?</translation>
    </message>
    <message>
        <source>The game is still running in %1. Start another one?</source>
        <translation>Das Spiel läuft noch in %1. Ein weiteres starten?</translation>
    </message>
    <message>
        <source>There is a stamp named &quot;%1&quot; already. Do you want to replace it?</source>
        <translation>Es gibt bereits einen Stempel namens „%1“. Möchten Sie ihn ersetzen?</translation>
    </message>
    <message>
        <source>Delete the stamp &quot;%1&quot;?</source>
        <translation>Den Stempel „%1“ löschen?</translation>
    </message>
</context>
<context>
    <name>zq::RecentFiles</name>
    <message>
        <source>  (missing)</source>
        <translation>  (fehlt)</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(keine zuletzt geöffneten Dateien)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>zq::RecoveryKeeper</name>
    <message>
        <source>the levels</source>
        <translation>die Level</translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes is kept: %1</source>
        <translation>Von den ungespeicherten Änderungen wird keine Sicherungskopie gehalten: %1</translation>
    </message>
    <message>
        <source>logging out</source>
        <translation>dem Abmelden</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Gerettete Änderungen</translation>
    </message>
</context>
<context>
    <name>zq::StampCommands</name>
    <message>
        <source>Sa&amp;ve cells as stamp...</source>
        <translation>Zellen als Stem&amp;pel speichern...</translation>
    </message>
    <message>
        <source>S&amp;tamps</source>
        <translation>&amp;Stempel</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Save cells as stamp</source>
        <translation>Zellen als Stempel speichern</translation>
    </message>
    <message>
        <source>Name of the stamp:</source>
        <translation>Name des Stempels:</translation>
    </message>
    <message>
        <source>Rename stamp</source>
        <translation>Stempel umbenennen</translation>
    </message>
    <message>
        <source>New name of the stamp &quot;%1&quot;:</source>
        <translation>Neuer Name des Stempels „%1“:</translation>
    </message>
</context>
<context>
    <name>zq::StampsPanel</name>
    <message>
        <source>Stamps</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>%1: %2 by %3 cells</source>
        <extracomment>%1 is the stamp&apos;s name, %2 by %3 its width and height in cells</extracomment>
        <translation>%1: %2 × %3 Zellen</translation>
    </message>
    <message>
        <source>%1 (broken)</source>
        <translation>%1 (beschädigt)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
</context>
<context>
    <name>zq::StartUp</name>
    <message>
        <source>Start zq-edit to use the shipped files</source>
        <translation>Starten Sie zq-edit, um die mitgelieferten Dateien zu verwenden</translation>
    </message>
</context>
<context>
    <name>zq::StatusLine</name>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>grey brick</source>
        <translation>grauer Stein</translation>
    </message>
    <message>
        <source>coloured brick (%1)</source>
        <translation>farbiger Stein (%1)</translation>
    </message>
    <message>
        <source>special brick</source>
        <translation>Spezialstein</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Strg+</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Umschalt+</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The mouse button of a press, after the keys held (&quot;Ctrl+&quot;); the line starts with it.</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>, shot count 1 becomes 2</source>
        <translation>, Schusszahl 1 wird 2</translation>
    </message>
    <message>
        <source> (no change)</source>
        <translation> (keine Änderung)</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>Under the side wall: presses leave it as it is</source>
        <translation>Unter der Seitenwand: Klicks ändern hier nichts</translation>
    </message>
    <message>
        <source>%1 %2: %3 bytes</source>
        <extracomment>&quot;Loaded&quot; or &quot;Saved&quot;, the file&apos;s name, its size.</extracomment>
        <translation>%2 %1: %3 Byte</translation>
    </message>
    <message>
        <source>; %1 holds its content from before a save that was cut off</source>
        <translation>; %1 enthält den Inhalt von vor einem abgebrochenen Speichern</translation>
    </message>
    <message>
        <source>coloured %1, grey %2, special %3</source>
        <translation>farbig %1, grau %2, speziell %3</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>geladen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>gespeichert</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
    <message>
        <source>Moved cells: empty ones transparent</source>
        <translation>Verschobene Zellen: leere durchsichtig</translation>
    </message>
    <message>
        <source>Moved cells: empty ones opaque</source>
        <translation>Verschobene Zellen: leere deckend</translation>
    </message>
</context>
<context>
    <name>zq::Steps</name>
    <message>
        <source>Flip horizontally</source>
        <translation>Waagerecht spiegeln</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Senkrecht spiegeln</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Nach links schieben</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Nach rechts schieben</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Zellen einfügen</translation>
    </message>
    <message>
        <source>Move cells</source>
        <translation>Zellen verschieben</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>kein Level</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>levels %1 to %2</source>
        <translation>Level %1 bis %2</translation>
    </message>
    <message>
        <source>%1 levels</source>
        <translation>%1 Level</translation>
    </message>
    <message>
        <source>Change bonus type</source>
        <translation>Bonusart ändern</translation>
    </message>
    <message>
        <source>Change object type</source>
        <translation>Objektart ändern</translation>
    </message>
    <message>
        <source>Change shot count</source>
        <translation>Schusszahl ändern</translation>
    </message>
    <message>
        <source>Switch unlimited lives on</source>
        <translation>Unendlich viele Leben einschalten</translation>
    </message>
    <message>
        <source>Switch unlimited lives off</source>
        <translation>Unendlich viele Leben ausschalten</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <translation>Level %1 nach %2 verschieben</translation>
    </message>
    <message>
        <source>Duplicate level %1</source>
        <translation>Level %1 duplizieren</translation>
    </message>
    <message>
        <source>Insert empty level at %1</source>
        <translation>Leeres Level bei %1 einfügen</translation>
    </message>
    <message>
        <source>Swap levels %1 and %2</source>
        <translation>Level %1 und %2 tauschen</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What is done to the levels (&quot;Cut&quot;, &quot;Clear&quot;) and the levels (&quot;level 4&quot;, &quot;levels 3 to 5&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Paste over %1</source>
        <translation>Einfügen über %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Zellen löschen</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Zellen ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>%1 in level %2</source>
        <translation>%1 in Level %2</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <extracomment>%1 is the stamp&apos;s name</extracomment>
        <translation>Stempeln: %1</translation>
    </message>
    <message>
        <source>Fill level %1 with grey bricks</source>
        <translation>Level %1 mit grauen Steinen füllen</translation>
    </message>
    <message>
        <source>Fill level %1 with special bricks</source>
        <translation>Level %1 mit Spezialsteinen füllen</translation>
    </message>
    <message>
        <source>Empty level %1</source>
        <translation>Level %1 leeren</translation>
    </message>
    <message>
        <source>Fill level %1 with coloured bricks</source>
        <translation>Level %1 mit farbigen Steinen füllen</translation>
    </message>
    <message>
        <source>Rename level %1</source>
        <translation>Level %1 umbenennen</translation>
    </message>
    <message>
        <source>%1 of level %2</source>
        <translation>%1 (Level %2)</translation>
    </message>
    <message>
        <source>Take level %1 from %2</source>
        <extracomment>%1 is the level&apos;s number, %2 the name of the file it comes from</extracomment>
        <translation>Level %1 aus %2 übernehmen</translation>
    </message>
    <message>
        <source>Paste level from %1 over %2</source>
        <extracomment>%1 is the file or window the levels come from, %2 the levels they go over (&quot;level 3&quot;)</extracomment>
        <translation>Level aus %1 über %2 einfügen</translation>
    </message>
    <message>
        <source>Paste levels from %1 over %2</source>
        <translation>Level aus %1 über %2 einfügen</translation>
    </message>
</context>
<context>
    <name>zq::TLevelOverview</name>
    <message>
        <source>Differs from %1</source>
        <translation>Weicht von %1 ab</translation>
    </message>
</context>
<context>
    <name>zq::TestPlay</name>
    <message>
        <source>Tools, Test play settings</source>
        <extracomment>The menu and its item where the command of test play is changed.</extracomment>
        <translation>Werkzeuge, Testspiel-Einstellungen</translation>
    </message>
    <message>
        <source>%1 was not found. %2, or give its path in %3.</source>
        <translation>%1 wurde nicht gefunden. %2 oder geben Sie seinen Pfad in %3 an.</translation>
    </message>
    <message>
        <source>Install VICE</source>
        <translation>Installieren Sie VICE</translation>
    </message>
    <message>
        <source>Install it</source>
        <translation>Installieren Sie es</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2 (%3).</source>
        <translation>%1 wurde sofort durch Signal %2 (%3) beendet.</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 wurde sofort mit dem Exit-Status %2 beendet.</translation>
    </message>
    <message>
        <source> The last lines of its error output:
</source>
        <translation> Die letzten Zeilen seiner Fehlerausgabe:
</translation>
    </message>
    <message>
        <source>Check its command in %1.</source>
        <translation>Prüfen Sie den Befehl in %1.</translation>
    </message>
    <message>
        <source>&amp;Test play</source>
        <translation>&amp;Testspiel</translation>
    </message>
    <message>
        <source>Test play from level &amp;1</source>
        <translation>Testspiel ab Level &amp;1</translation>
    </message>
    <message>
        <source>Test play with &amp;unlimited lives</source>
        <translation>Testspiel mit unendlich &amp;vielen Leben</translation>
    </message>
    <message>
        <source>&amp;Test play settings...</source>
        <translation>&amp;Testspiel-Einstellungen...</translation>
    </message>
    <message>
        <source>No game file is loaded: open one with File, Open to test play it.</source>
        <translation>Es ist keine Spieldatei geladen: Öffnen Sie eine mit File, Open, um sie zu testen.</translation>
    </message>
    <message>
        <source>The test play command cannot be used: %1. Change it in %2.</source>
        <translation>Der Befehl für das Testspiel ist unbrauchbar: %1. Ändern Sie ihn in %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2. Give another program in %3.</source>
        <translation>%1 konnte nicht gestartet werden: %2. Geben Sie in %3 ein anderes Programm an.</translation>
    </message>
    <message>
        <source>Test play from level %1 started in %2</source>
        <translation>Testspiel ab Level %1 in %2 gestartet</translation>
    </message>
    <message>
        <source>The folder for the test play copies %1 cannot be used: %2</source>
        <extracomment>The folder, and why: the system&apos;s words or one of the reasons below.</extracomment>
        <translation>Der Ordner für die Kopien des Testspiels %1 ist unbrauchbar: %2</translation>
    </message>
    <message>
        <source>Cannot write the test play copy %1: %2</source>
        <translation>Die Kopie für das Testspiel %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>es ist kein Ordner</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>es gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>zq::TestPlaySettings</name>
    <message>
        <source>Test play settings</source>
        <translation>Testspiel-Einstellungen</translation>
    </message>
    <message>
        <source>The &amp;command that starts the emulator (%f is the copy of the game):</source>
        <translation>Der &amp;Befehl, der den Emulator startet (%f ist die Kopie des Spiels):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Any program that takes a game file works. Quote a word that holds blanks as a shell would; %f may
stand inside a word, and a command without %f gets the copy&apos;s path at its end. Nothing is expanded.</source>
        <translation>Jedes Programm, das eine Spieldatei annimmt, ist recht. Setzen Sie ein Wort mit Leerzeichen in Anführungszeichen wie in
einer Shell; %f darf in einem Wort stehen, und ein Befehl ohne %f bekommt den Pfad der Kopie angehängt. Nichts wird ersetzt.</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Choose the emulator</source>
        <translation>Emulator auswählen</translation>
    </message>
    <message>
        <source>The command cannot be used: %1.</source>
        <translation>Der Befehl ist unbrauchbar: %1.</translation>
    </message>
</context>
<context>
    <name>zq::ToolBox</name>
    <message>
        <source>&amp;Mirror drawing</source>
        <translation>&amp;Spiegelnd zeichnen</translation>
    </message>
    <message>
        <source>Mirror to&amp;p-bottom</source>
        <translation>&amp;Oben-unten spiegeln</translation>
    </message>
    <message>
        <source>Mirror drawing (M)</source>
        <translation>Spiegelnd zeichnen (M)</translation>
    </message>
    <message>
        <source>Mirror top-bottom (Shift+M)</source>
        <translation>Oben-unten spiegeln (Umschalt+M)</translation>
    </message>
</context>
<context>
    <name>zq::ToolCommands</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>zq::Tools</name>
    <message>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Brush: paints the cells dragged over</source>
        <translation>Pinsel: malt die überstrichenen Zellen</translation>
    </message>
    <message>
        <source>&amp;Flood fill</source>
        <translation>&amp;Füllen</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Flood fill: fills the like cells joined to it</source>
        <translation>Füllen: füllt die gleichen Zellen, die daran grenzen</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Line: drag from end to end</source>
        <translation>Linie: von Ende zu Ende ziehen</translation>
    </message>
    <message>
        <source>Line: %1 cells, Esc cancels</source>
        <translation>Linie: %1 Zellen, Esc bricht ab</translation>
    </message>
    <message>
        <source>Filled &amp;rectangle</source>
        <translation>Gefülltes &amp;Rechteck</translation>
    </message>
    <message>
        <source>Rectangle &amp;outline</source>
        <translation>Rechteck&amp;umriss</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Rechteckumriss</translation>
    </message>
    <message>
        <source>%1: drag corner to corner</source>
        <translation>%1: von Ecke zu Ecke ziehen</translation>
    </message>
    <message>
        <source>%1: %2, Esc cancels</source>
        <translation>%1: %2, Esc bricht ab</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Gefülltes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Select: </source>
        <translation>Auswählen: </translation>
    </message>
    <message>
        <source>Select: a drag selects a rectangle of cells</source>
        <translation>Auswählen: Ziehen wählt ein Rechteck aus Zellen aus</translation>
    </message>
    <message>
        <source>Select: a drag inside the selection or the arrow keys move its cells; Esc puts them down</source>
        <translation>Auswählen: Ziehen in der Auswahl oder die Pfeiltasten verschieben ihre Zellen; Esc setzt sie ab</translation>
    </message>
    <message>
        <source>%1 × %2 cells</source>
        <translation>%1 × %2 Zellen</translation>
    </message>
    <message>
        <source>St&amp;amp</source>
        <translation>Stemp&amp;el</translation>
    </message>
    <message>
        <source>Stamp %1: a left press puts it in</source>
        <extracomment>%1 is the chosen stamp&apos;s name</extracomment>
        <translation>Stempel %1: ein Linksklick setzt ihn</translation>
    </message>
    <message>
        <source>Stamp: choose a stamp in the Stamps panel (View, Stamps)</source>
        <translation>Stempel: Wählen Sie einen Stempel im Bereich Stempel (Ansicht, Stempel)</translation>
    </message>
</context>
<context>
    <name>zq::ViewCommands</name>
    <message>
        <source>&amp;Previous level</source>
        <translation>&amp;Voriges Level</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <translation>&amp;Nächstes Level</translation>
    </message>
    <message>
        <source>&amp;First level</source>
        <translation>&amp;Erstes Level</translation>
    </message>
    <message>
        <source>&amp;Last level</source>
        <translation>&amp;Letztes Level</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
</context>
<context>
    <name>zq::WindowCommands</name>
    <message>
        <source>Open in &amp;new window...</source>
        <translation>In neuem &amp;Fenster öffnen...</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>Fenster s&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fen&amp;ster</translation>
    </message>
</context>
<context>
    <name>zq::ZoomCommands</name>
    <message>
        <source>%1 device pixels</source>
        <translation>%1 Gerätepixel</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>&amp;An Fenster anpassen</translation>
    </message>
</context>
</TS>
