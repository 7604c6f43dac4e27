<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>zq::About</name>
    <message>
        <source>Zq_Edit %1

The level editor for Zelmo Quab, the brick-breaking game for the Commodore 64. It edits the bricks, names, bonus types, objects and shot counts of the game&apos;s 32 levels and its unlimited-lives setting, and writes them back into the game&apos;s program file.</source>
        <translation>Zq_Edit %1

Pályaszerkesztő a Zelmo Quabhoz, a Commodore 64 téglatörő játékához. A játék 32 pályájának tégláit, nevét, bónuszának és tárgyának fajtáját, lövéseinek számát és a végtelen életek beállítását szerkeszti, és mindezt visszaírja a játék programfájljába.</translation>
    </message>
</context>
<context>
    <name>zq::CompareCommands</name>
    <message>
        <source>Co&amp;mpare with</source>
        <translation>Össze&amp;hasonlítás ezzel</translation>
    </message>
    <message>
        <source>&amp;Other file...</source>
        <translation>&amp;Másik fájl...</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Semmivel</translation>
    </message>
    <message>
        <source>Next &amp;differing level</source>
        <translation>Következő el&amp;térő pálya</translation>
    </message>
    <message>
        <source>Previous differing l&amp;evel</source>
        <translation>Előző eltérő pá&amp;lya</translation>
    </message>
    <message>
        <source>Ta&amp;ke level</source>
        <translation>Pálya átvéte&amp;le</translation>
    </message>
    <message>
        <source>Comparison ended: %1 was closed</source>
        <translation>Az összehasonlítás véget ért: %1 bezárult</translation>
    </message>
    <message>
        <source>Ta&amp;ke level from %1</source>
        <extracomment>%1 is the name of the file compared with</extracomment>
        <translation>Pálya átvéte&amp;le innen: %1</translation>
    </message>
</context>
<context>
    <name>zq::DocumentComparison</name>
    <message>
        <source>No level differs from %1</source>
        <translation>Egy pálya sem tér el ettől: %1</translation>
    </message>
    <message>
        <source>Level %1 is the only level that differs from %2</source>
        <translation>Csak a(z) %1. pálya tér el ettől: %2</translation>
    </message>
    <message>
        <source>Round past level %1 to level %2</source>
        <extracomment>%1 is the last or the first level, %2 the level reached</extracomment>
        <translation>Körbe a(z) %1. pályán túl, tovább a(z) %2. pályára</translation>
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
        <translation>Sz&amp;erkesztés</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Mégis</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Az összes ki&amp;jelölése</translation>
    </message>
    <message>
        <source>D&amp;eselect</source>
        <translation>Kijelölés &amp;elvetése</translation>
    </message>
    <message>
        <source>Delete cell&amp;s</source>
        <translation>Cellák tö&amp;rlése</translation>
    </message>
    <message>
        <source>Tra&amp;nsparent empty cells</source>
        <translation>Átlátszó &amp;üres cellák</translation>
    </message>
    <message>
        <source>Move cells up</source>
        <translation>Cellák mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move cells down</source>
        <translation>Cellák mozgatása lefelé</translation>
    </message>
    <message>
        <source>Move cells left</source>
        <translation>Cellák mozgatása balra</translation>
    </message>
    <message>
        <source>Move cells right</source>
        <translation>Cellák mozgatása jobbra</translation>
    </message>
    <message>
        <source>Trans&amp;form</source>
        <translation>&amp;Átalakítás</translation>
    </message>
    <message>
        <source>Flip &amp;horizontally</source>
        <translation>&amp;Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip &amp;vertically</source>
        <translation>&amp;Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Shift &amp;up</source>
        <translation>Eltolás f&amp;elfelé</translation>
    </message>
    <message>
        <source>Shift &amp;down</source>
        <translation>Eltolás &amp;lefelé</translation>
    </message>
    <message>
        <source>Shift &amp;left</source>
        <translation>Eltolás &amp;balra</translation>
    </message>
    <message>
        <source>Shift &amp;right</source>
        <translation>Eltolás &amp;jobbra</translation>
    </message>
    <message>
        <source>Cu&amp;t cells</source>
        <translation>Cellák &amp;kivágása</translation>
    </message>
    <message>
        <source>Cu&amp;t level</source>
        <translation>Pálya &amp;kivágása</translation>
    </message>
    <message>
        <source>&amp;Copy cells</source>
        <translation>Cellák má&amp;solása</translation>
    </message>
    <message>
        <source>&amp;Copy level</source>
        <translation>Pálya má&amp;solása</translation>
    </message>
</context>
<context>
    <name>zq::EditingSession</name>
    <message>
        <source>opening another file</source>
        <translation>egy másik fájl megnyitása</translation>
    </message>
    <message>
        <source>the levels</source>
        <translation>a pályák</translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <extracomment>%1 is the file, %2 what comes after (&quot;closing&quot;, &quot;opening another file&quot;, &quot;logging out&quot;).</extracomment>
        <translation>Menti a változásokat (%1) %2 előtt?</translation>
    </message>
</context>
<context>
    <name>zq::EntryChooser</name>
    <message>
        <source>Which program is the game?</source>
        <translation>Melyik program a játék?</translation>
    </message>
    <message>
        <source>%1 holds these programs. Which one is the game?</source>
        <translation>%1 ezeket a programokat tartalmazza. Melyik közülük a játék?</translation>
    </message>
    <message>
        <source>%1  (%2 blocks)</source>
        <translation>%1  (%2 blokk)</translation>
    </message>
</context>
<context>
    <name>zq::ExportCommands</name>
    <message>
        <source>Export level &amp;picture...</source>
        <translation>Pálya exportálása &amp;képként...</translation>
    </message>
    <message>
        <source>Export &amp;all levels...</source>
        <translation>Az összes pálya e&amp;xportálása...</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-képek (*.png)</translation>
    </message>
    <message>
        <source>Export level picture</source>
        <translation>Pálya exportálása képként</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>%1. pálya</translation>
    </message>
    <message>
        <source>Export all levels</source>
        <translation>Az összes pálya exportálása</translation>
    </message>
    <message>
        <source>All levels</source>
        <translation>Az összes pálya</translation>
    </message>
    <message>
        <source>Not enough memory for the picture</source>
        <translation>Nincs elég memória a képhez</translation>
    </message>
    <message>
        <source>Cannot write the picture %1: %2</source>
        <translation>A(z) %1 kép nem írható: %2</translation>
    </message>
    <message>
        <source>%1 exported to %2</source>
        <extracomment>What was exported (&quot;Level 5&quot;, &quot;All levels&quot;) and the picture&apos;s file name.</extracomment>
        <translation>%1 exportálva ide: %2</translation>
    </message>
</context>
<context>
    <name>zq::FileCommands</name>
    <message>
        <source>&amp;Recent files</source>
        <translation>&amp;Legutóbbi fájlok</translation>
    </message>
    <message>
        <source>opening another file</source>
        <translation>egy másik fájl megnyitása</translation>
    </message>
    <message>
        <source>closing</source>
        <translation>a bezárás</translation>
    </message>
</context>
<context>
    <name>zq::FileDrop</name>
    <message>
        <source>Not opened: only one game file can be dropped here</source>
        <translation>Nincs megnyitva: ide csak egy játékfájl húzható</translation>
    </message>
</context>
<context>
    <name>zq::GameFileDialog</name>
    <message>
        <source>Disk images, PC64 files, tape archives (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)</source>
        <translation>Lemezképek, PC64-fájlok, szalagarchívumok (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)</translation>
    </message>
</context>
<context>
    <name>zq::HistoryPanel</name>
    <message>
        <source>Hi&amp;story</source>
        <translation>Elő&amp;zmények</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>As opened</source>
        <translation>Megnyitott állapot</translation>
    </message>
</context>
<context>
    <name>zq::LevelCommands</name>
    <message>
        <source>Cu&amp;t level</source>
        <translation>Pálya &amp;kivágása</translation>
    </message>
    <message>
        <source>&amp;Copy level</source>
        <translation>Pálya má&amp;solása</translation>
    </message>
    <message>
        <source>&amp;Paste level</source>
        <translation>Pálya &amp;beillesztése</translation>
    </message>
    <message>
        <source>&amp;Duplicate level</source>
        <translation>Pálya me&amp;gkettőzése</translation>
    </message>
    <message>
        <source>S&amp;wap level with ...</source>
        <translation>Pálya &amp;cseréje ezzel ...</translation>
    </message>
    <message>
        <source>C&amp;lear level</source>
        <translation>Pálya &amp;törlése</translation>
    </message>
    <message>
        <source>&amp;Move level to ...</source>
        <translation>Pálya áthelye&amp;zése ide ...</translation>
    </message>
    <message>
        <source>&amp;Insert empty level</source>
        <translation>Üres pálya besz&amp;úrása</translation>
    </message>
    <message>
        <source>The program that holds the clipboard does not answer</source>
        <translation>A vágólapot birtokló program nem válaszol</translation>
    </message>
    <message>
        <source>&amp;Paste cells</source>
        <translation>Cellák &amp;beillesztése</translation>
    </message>
    <message>
        <source>The clipboard holds no cells to paste: %1</source>
        <translation>A vágólapon nincs beilleszthető cella: %1</translation>
    </message>
    <message>
        <source>Duplicating level %1 moves the levels after it down by one place: the last level, %2, drops off the end.

Duplicate level %1?</source>
        <translation>A(z) %1. pálya megkettőzése eggyel hátrébb tolja az utána következő pályákat: az utolsó pálya (%2) kiesik.

Megkettőzi a(z) %1. pályát?</translation>
    </message>
    <message>
        <source>Move level</source>
        <translation>Pálya áthelyezése</translation>
    </message>
    <message>
        <source>Move level %1 to place:</source>
        <translation>A(z) %1. pálya új helye:</translation>
    </message>
    <message>
        <source>Inserting an empty level at %1 moves level %1 and the levels after it down by one place: the last level, %2, drops off the end.

Insert an empty level at %1?</source>
        <translation>Ha a(z) %1. helyre üres pályát szúr be, a(z) %1. és az utána következő pályák eggyel hátrébb kerülnek: az utolsó pálya (%2) kiesik.

Beszúr egy üres pályát a(z) %1. helyre?</translation>
    </message>
    <message>
        <source>Swap level</source>
        <translation>Pálya cseréje</translation>
    </message>
    <message>
        <source>Swap level %1 with level:</source>
        <translation>A(z) %1. pálya cseréje ezzel a pályával:</translation>
    </message>
</context>
<context>
    <name>zq::LevelComparison</name>
    <message>
        <source>1 cell differs from %1</source>
        <extracomment>%1 is the other file&apos;s name</extracomment>
        <translation>1 cella eltér ettől: %1</translation>
    </message>
    <message>
        <source>%1 cells differ from %2</source>
        <extracomment>%1 is how many cells of the level differ, more than one; %2 is the other file&apos;s name</extracomment>
        <translation>%1 cella eltér ettől: %2</translation>
    </message>
    <message>
        <source>1 cell under the walls differs</source>
        <translation>a falak alatt 1 cella eltér</translation>
    </message>
    <message>
        <source>%1 cells under the walls differ</source>
        <extracomment>%1 is how many cells under the side walls differ, more than one</extracomment>
        <translation>a falak alatt %1 cella eltér</translation>
    </message>
    <message>
        <source>name and attributes differ</source>
        <translation>a név és a tulajdonságok eltérnek</translation>
    </message>
    <message>
        <source>name and attributes the same</source>
        <translation>a név és a tulajdonságok azonosak</translation>
    </message>
    <message>
        <source>name differs, attributes the same</source>
        <translation>a név eltér, a tulajdonságok azonosak</translation>
    </message>
    <message>
        <source>attributes differ, name the same</source>
        <translation>a tulajdonságok eltérnek, a név azonos</translation>
    </message>
    <message>
        <source>Level %1 is the same in %2</source>
        <extracomment>%1 is the level&apos;s number, %2 the other file&apos;s name</extracomment>
        <translation>A(z) %1. pálya ugyanaz, mint itt: %2</translation>
    </message>
    <message>
        <source>Level %1: bricks the same as in %2; %3</source>
        <extracomment>%1 is the level&apos;s number, %2 the other file&apos;s name, %3 how its name and attributes compare</extracomment>
        <translation>%1. pálya: a téglák ugyanazok, mint itt: %2; %3</translation>
    </message>
    <message>
        <source>Level %1: %2; %3</source>
        <extracomment>%1 is the level&apos;s number, %2 how many of its cells differ, %3 how its name and attributes compare</extracomment>
        <translation>%1. pálya: %2; %3</translation>
    </message>
</context>
<context>
    <name>zq::LevelEdits</name>
    <message>
        <source>The clipboard holds no levels to paste: %1</source>
        <translation>A vágólapon nincs beilleszthető pálya: %1</translation>
    </message>
    <message>
        <source>The clipboard holds %1 levels; from level %2 on there are %3 places</source>
        <translation>A vágólapon %1 pálya van, a(z) %2. pályától kezdve viszont csak %3 hely van</translation>
    </message>
    <message>
        <source>%1 levels are dropped; from level %2 on there are %3 places</source>
        <translation>%1 pályát ejtett ide, de a(z) %2. pályától kezdve csak %3 hely van</translation>
    </message>
</context>
<context>
    <name>zq::LevelsPanel</name>
    <message>
        <source>Le&amp;vels panel</source>
        <translation>Pályák &amp;panel</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Pályák</translation>
    </message>
</context>
<context>
    <name>zq::LevelsPanelAccessible</name>
    <message>
        <source>Levels</source>
        <translation>Pályák</translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <translation>%1. pálya %2</translation>
    </message>
    <message>
        <source>%1, differs from %2</source>
        <translation>%1, eltér ettől: %2</translation>
    </message>
</context>
<context>
    <name>zq::MarkCommands</name>
    <message>
        <source>Show &amp;grid</source>
        <translation>&amp;Rács mutatása</translation>
    </message>
    <message>
        <source>&amp;Highlight cell</source>
        <translation>&amp;Cella kiemelése</translation>
    </message>
</context>
<context>
    <name>zq::OpenWindows</name>
    <message>
        <source>another window</source>
        <translation>egy másik ablak</translation>
    </message>
    <message>
        <source>No program loaded</source>
        <translation>Nincs betöltött program</translation>
    </message>
</context>
<context>
    <name>zq::PlayfieldAccessible</name>
    <message>
        <source>Playfield</source>
        <translation>Játéktér</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>%1. oszlop</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1. sor</translation>
    </message>
</context>
<context>
    <name>zq::Questions</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Save over it anyway?</source>
        <translation>A(z) %1 fájlt megnyitása óta egy másik program megváltoztatta. Mégis felülírja?</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Visszaállítás</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Elvetés</translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Restore them?</source>
        <translation>Sikerült megmenteni %1 nem mentett változásait (%2). Visszaállítja őket?</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Megtartás</translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be read: it holds no changes that could be restored. Remove it?</source>
        <translation>A(z) %1 helyreállítási fájl nem olvasható: nincs benne visszaállítható változás. Törli?</translation>
    </message>
    <message>
        <source>The game is still running in %1. Start another one?</source>
        <translation>A játék még fut ebben: %1. Elindít még egyet?</translation>
    </message>
    <message>
        <source>There is a stamp named &quot;%1&quot; already. Do you want to replace it?</source>
        <translation>Már van „%1” nevű bélyegző. Lecseréli?</translation>
    </message>
    <message>
        <source>Delete the stamp &quot;%1&quot;?</source>
        <translation>Törli a(z) „%1” bélyegzőt?</translation>
    </message>
</context>
<context>
    <name>zq::RecentFiles</name>
    <message>
        <source>  (missing)</source>
        <translation>  (hiányzik)</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(nincs legutóbbi fájl)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Lista &amp;törlése</translation>
    </message>
</context>
<context>
    <name>zq::RecoveryKeeper</name>
    <message>
        <source>the levels</source>
        <translation>a pályák</translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes is kept: %1</source>
        <translation>A nem mentett változásokról nem készül mentőpéldány: %1</translation>
    </message>
    <message>
        <source>logging out</source>
        <translation>a kijelentkezés</translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation>Megmentett változások</translation>
    </message>
</context>
<context>
    <name>zq::StampCommands</name>
    <message>
        <source>Sa&amp;ve cells as stamp...</source>
        <translation>Cellák me&amp;ntése bélyegzőként...</translation>
    </message>
    <message>
        <source>S&amp;tamps</source>
        <translation>&amp;Bélyegzők</translation>
    </message>
    <message>
        <source>Stamps</source>
        <translation>Bélyegzők</translation>
    </message>
    <message>
        <source>Save cells as stamp</source>
        <translation>Cellák mentése bélyegzőként</translation>
    </message>
    <message>
        <source>Name of the stamp:</source>
        <translation>A bélyegző neve:</translation>
    </message>
    <message>
        <source>Rename stamp</source>
        <translation>Bélyegző átnevezése</translation>
    </message>
    <message>
        <source>New name of the stamp &quot;%1&quot;:</source>
        <translation>A(z) „%1” bélyegző új neve:</translation>
    </message>
</context>
<context>
    <name>zq::StampsPanel</name>
    <message>
        <source>Stamps</source>
        <translation>Bélyegzők</translation>
    </message>
    <message>
        <source>%1: %2 by %3 cells</source>
        <extracomment>%1 is the stamp&apos;s name, %2 by %3 its width and height in cells</extracomment>
        <translation>%1: %2 × %3 cella</translation>
    </message>
    <message>
        <source>%1 (broken)</source>
        <translation>%1 (sérült)</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Át&amp;nevezés...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
</context>
<context>
    <name>zq::StartUp</name>
    <message>
        <source>Start zq-edit to use the shipped files</source>
        <translation>Indítsa a zq-edit paranccsal a mellékelt fájlok használatához</translation>
    </message>
</context>
<context>
    <name>zq::StatusLine</name>
    <message>
        <source>yellow</source>
        <translation>sárga</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zöld</translation>
    </message>
    <message>
        <source>red</source>
        <translation>piros</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>kék</translation>
    </message>
    <message>
        <source>grey brick</source>
        <translation>szürke tégla</translation>
    </message>
    <message>
        <source>coloured brick (%1)</source>
        <translation>színes tégla (%1)</translation>
    </message>
    <message>
        <source>special brick</source>
        <translation>különleges tégla</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Shift+</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The mouse button of a press, after the keys held (&quot;Ctrl+&quot;); the line starts with it.</extracomment>
        <translation>bal</translation>
    </message>
    <message>
        <source>right</source>
        <translation>jobb</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>semmi</translation>
    </message>
    <message>
        <source>erase</source>
        <translation>törlés</translation>
    </message>
    <message>
        <source>, shot count 1 becomes 2</source>
        <translation>, a lövések száma 1-ről 2 lesz</translation>
    </message>
    <message>
        <source> (no change)</source>
        <translation> (nincs változás)</translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation>%1. oszlop, %2. sor: %3</translation>
    </message>
    <message>
        <source>Under the side wall: presses leave it as it is</source>
        <translation>Az oldalfal alatt: a kattintás itt nem változtat semmit</translation>
    </message>
    <message>
        <source>%1 %2: %3 bytes</source>
        <extracomment>&quot;Loaded&quot; or &quot;Saved&quot;, the file&apos;s name, its size.</extracomment>
        <translation>%2 %1: %3 bájt</translation>
    </message>
    <message>
        <source>; %1 holds its content from before a save that was cut off</source>
        <translation>; %1 a félbeszakadt mentés előtti tartalmat őrzi</translation>
    </message>
    <message>
        <source>coloured %1, grey %2, special %3</source>
        <translation>színes %1, szürke %2, különleges %3</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>betöltve</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>mentve</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Eszköz: %1</translation>
    </message>
    <message>
        <source>Moved cells: empty ones transparent</source>
        <translation>Áthelyezett cellák: az üresek átlátszók</translation>
    </message>
    <message>
        <source>Moved cells: empty ones opaque</source>
        <translation>Áthelyezett cellák: az üresek takarnak</translation>
    </message>
</context>
<context>
    <name>zq::Steps</name>
    <message>
        <source>Flip horizontally</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation>Eltolás felfelé</translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation>Eltolás lefelé</translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation>Eltolás balra</translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation>Eltolás jobbra</translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation>Cellák beillesztése</translation>
    </message>
    <message>
        <source>Move cells</source>
        <translation>Cellák áthelyezése</translation>
    </message>
    <message>
        <source>no level</source>
        <translation>egy pálya sem</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>%1. pálya</translation>
    </message>
    <message>
        <source>levels %1 to %2</source>
        <translation>%1–%2. pálya</translation>
    </message>
    <message>
        <source>%1 levels</source>
        <translation>%1 pálya</translation>
    </message>
    <message>
        <source>Change bonus type</source>
        <translation>Bónusz fajtájának módosítása</translation>
    </message>
    <message>
        <source>Change object type</source>
        <translation>Tárgy fajtájának módosítása</translation>
    </message>
    <message>
        <source>Change shot count</source>
        <translation>Lövésszám módosítása</translation>
    </message>
    <message>
        <source>Switch unlimited lives on</source>
        <translation>Végtelen életek bekapcsolása</translation>
    </message>
    <message>
        <source>Switch unlimited lives off</source>
        <translation>Végtelen életek kikapcsolása</translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <translation>A(z) %1. pálya áthelyezése a(z) %2. helyre</translation>
    </message>
    <message>
        <source>Duplicate level %1</source>
        <translation>A(z) %1. pálya megkettőzése</translation>
    </message>
    <message>
        <source>Insert empty level at %1</source>
        <translation>Üres pálya beszúrása a(z) %1. helyre</translation>
    </message>
    <message>
        <source>Swap levels %1 and %2</source>
        <translation>A(z) %1. és %2. pálya cseréje</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What is done to the levels (&quot;Cut&quot;, &quot;Clear&quot;) and the levels (&quot;level 4&quot;, &quot;levels 3 to 5&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Paste over %1</source>
        <translation>Beillesztés ide: %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Delete cells</source>
        <translation>Cellák törlése</translation>
    </message>
    <message>
        <source>Cut cells</source>
        <translation>Cellák kivágása</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>%1 in level %2</source>
        <translation>%1 (%2. pálya)</translation>
    </message>
    <message>
        <source>Stamp %1</source>
        <extracomment>%1 is the stamp&apos;s name</extracomment>
        <translation>Bélyegzés: %1</translation>
    </message>
    <message>
        <source>Fill level %1 with grey bricks</source>
        <translation>A(z) %1. pálya kitöltése szürke téglákkal</translation>
    </message>
    <message>
        <source>Fill level %1 with special bricks</source>
        <translation>A(z) %1. pálya kitöltése különleges téglákkal</translation>
    </message>
    <message>
        <source>Empty level %1</source>
        <translation>A(z) %1. pálya kiürítése</translation>
    </message>
    <message>
        <source>Fill level %1 with coloured bricks</source>
        <translation>A(z) %1. pálya kitöltése színes téglákkal</translation>
    </message>
    <message>
        <source>Rename level %1</source>
        <translation>A(z) %1. pálya átnevezése</translation>
    </message>
    <message>
        <source>%1 of level %2</source>
        <translation>%1 (%2. pálya)</translation>
    </message>
    <message>
        <source>Take level %1 from %2</source>
        <extracomment>%1 is the level&apos;s number, %2 the name of the file it comes from</extracomment>
        <translation>A(z) %1. pálya átvétele innen: %2</translation>
    </message>
    <message>
        <source>Paste level from %1 over %2</source>
        <extracomment>%1 is the file or window the levels come from, %2 the levels they go over (&quot;level 3&quot;)</extracomment>
        <translation>Pálya beillesztése innen: %1, ide: %2</translation>
    </message>
    <message>
        <source>Paste levels from %1 over %2</source>
        <translation>Pályák beillesztése innen: %1, ide: %2</translation>
    </message>
</context>
<context>
    <name>zq::TLevelOverview</name>
    <message>
        <source>Differs from %1</source>
        <translation>Eltér ettől: %1</translation>
    </message>
</context>
<context>
    <name>zq::TestPlay</name>
    <message>
        <source>Tools, Test play settings</source>
        <extracomment>The menu and its item where the command of test play is changed.</extracomment>
        <translation>Eszközök, Próbajáték beállításai</translation>
    </message>
    <message>
        <source>%1 was not found. %2, or give its path in %3.</source>
        <translation>%1 nem található. %2, vagy adja meg az elérési útját itt: %3.</translation>
    </message>
    <message>
        <source>Install VICE</source>
        <translation>Telepítse a VICE-t</translation>
    </message>
    <message>
        <source>Install it</source>
        <translation>Telepítse</translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2 (%3).</source>
        <translation>%1 azonnal leállt a(z) %2. jelzéstől (%3).</translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation>%1 azonnal leállt %2 kilépési kóddal.</translation>
    </message>
    <message>
        <source> The last lines of its error output:
</source>
        <translation> Hibakimenetének utolsó sorai:
</translation>
    </message>
    <message>
        <source>Check its command in %1.</source>
        <translation>Ellenőrizze a parancsot itt: %1.</translation>
    </message>
    <message>
        <source>&amp;Test play</source>
        <translation>&amp;Próbajáték</translation>
    </message>
    <message>
        <source>Test play from level &amp;1</source>
        <translation>Próbajáték az &amp;1. pályától</translation>
    </message>
    <message>
        <source>Test play with &amp;unlimited lives</source>
        <translation>Próbajáték végtelen &amp;élettel</translation>
    </message>
    <message>
        <source>&amp;Test play settings...</source>
        <translation>Próbajáték &amp;beállításai...</translation>
    </message>
    <message>
        <source>No game file is loaded: open one with File, Open to test play it.</source>
        <translation>Nincs betöltött játékfájl: nyisson meg egyet a File, Open paranccsal, hogy kipróbálhassa.</translation>
    </message>
    <message>
        <source>The test play command cannot be used: %1. Change it in %2.</source>
        <translation>A próbajáték parancsa nem használható: %1. Módosítsa itt: %2.</translation>
    </message>
    <message>
        <source>%1 could not be started: %2. Give another program in %3.</source>
        <translation>%1 nem indítható el: %2. Adjon meg másik programot itt: %3.</translation>
    </message>
    <message>
        <source>Test play from level %1 started in %2</source>
        <translation>Próbajáték a(z) %1. pályától elindítva ebben: %2</translation>
    </message>
    <message>
        <source>The folder for the test play copies %1 cannot be used: %2</source>
        <extracomment>The folder, and why: the system&apos;s words or one of the reasons below.</extracomment>
        <translation>A próbajáték másolatainak mappája (%1) nem használható: %2</translation>
    </message>
    <message>
        <source>Cannot write the test play copy %1: %2</source>
        <translation>A próbajáték másolata (%1) nem írható: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>nem mappa</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>egy másik felhasználóé</translation>
    </message>
</context>
<context>
    <name>zq::TestPlaySettings</name>
    <message>
        <source>Test play settings</source>
        <translation>Próbajáték beállításai</translation>
    </message>
    <message>
        <source>The &amp;command that starts the emulator (%f is the copy of the game):</source>
        <translation>Az emulátort indító &amp;parancs (%f a játék másolata):</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Tallózás...</translation>
    </message>
    <message>
        <source>Any program that takes a game file works. Quote a word that holds blanks as a shell would; %f may
stand inside a word, and a command without %f gets the copy&apos;s path at its end. Nothing is expanded.</source>
        <translation>Bármely program megfelel, amely játékfájlt fogad. A szóközt tartalmazó szót tegye idézőjelbe, ahogy egy shellben; a %f
állhat egy szó belsejében, a %f nélküli parancs végére pedig a másolat útja kerül. Semmi sem lesz kifejtve.</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Kipróbálás</translation>
    </message>
    <message>
        <source>Choose the emulator</source>
        <translation>Az emulátor kiválasztása</translation>
    </message>
    <message>
        <source>The command cannot be used: %1.</source>
        <translation>A parancs nem használható: %1.</translation>
    </message>
</context>
<context>
    <name>zq::ToolBox</name>
    <message>
        <source>&amp;Mirror drawing</source>
        <translation>&amp;Tükrözött rajzolás</translation>
    </message>
    <message>
        <source>Mirror to&amp;p-bottom</source>
        <translation>Tükrözés &amp;fent–lent</translation>
    </message>
    <message>
        <source>Mirror drawing (M)</source>
        <translation>Tükrözött rajzolás (M)</translation>
    </message>
    <message>
        <source>Mirror top-bottom (Shift+M)</source>
        <translation>Tükrözés fent–lent (Shift+M)</translation>
    </message>
</context>
<context>
    <name>zq::ToolCommands</name>
    <message>
        <source>&amp;Tools</source>
        <translation>Esz&amp;közök</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
</context>
<context>
    <name>zq::Tools</name>
    <message>
        <source>Erase</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Ecset</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Festés</translation>
    </message>
    <message>
        <source>Brush: paints the cells dragged over</source>
        <translation>Ecset: kifesti a cellákat, amelyeken áthúzzák</translation>
    </message>
    <message>
        <source>&amp;Flood fill</source>
        <translation>&amp;Kitöltés</translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation>Kitöltés</translation>
    </message>
    <message>
        <source>Flood fill: fills the like cells joined to it</source>
        <translation>Kitöltés: kitölti a hozzá kapcsolódó egyforma cellákat</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Vonal</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Line: drag from end to end</source>
        <translation>Vonal: húzza végponttól végpontig</translation>
    </message>
    <message>
        <source>Line: %1 cells, Esc cancels</source>
        <translation>Vonal: %1 cella, az Esc megszakítja</translation>
    </message>
    <message>
        <source>Filled &amp;rectangle</source>
        <translation>Kitöltött tégla&amp;lap</translation>
    </message>
    <message>
        <source>Rectangle &amp;outline</source>
        <translation>Téglalap kö&amp;rvonala</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Téglalap</translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation>Téglalap körvonala</translation>
    </message>
    <message>
        <source>%1: drag corner to corner</source>
        <translation>%1: húzza saroktól sarokig</translation>
    </message>
    <message>
        <source>%1: %2, Esc cancels</source>
        <translation>%1: %2, az Esc megszakítja</translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation>Kitöltött téglalap</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>K&amp;ijelölés</translation>
    </message>
    <message>
        <source>Select: </source>
        <translation>Kijelölés: </translation>
    </message>
    <message>
        <source>Select: a drag selects a rectangle of cells</source>
        <translation>Kijelölés: húzással egy téglalapnyi cella jelölhető ki</translation>
    </message>
    <message>
        <source>Select: a drag inside the selection or the arrow keys move its cells; Esc puts them down</source>
        <translation>Kijelölés: a kijelölésen belüli húzás vagy a nyílbillentyűk mozgatják a cellákat; az Esc leteszi őket</translation>
    </message>
    <message>
        <source>%1 × %2 cells</source>
        <translation>%1 × %2 cella</translation>
    </message>
    <message>
        <source>St&amp;amp</source>
        <translation>Bélye&amp;gző</translation>
    </message>
    <message>
        <source>Stamp %1: a left press puts it in</source>
        <extracomment>%1 is the chosen stamp&apos;s name</extracomment>
        <translation>Bélyegző (%1): bal kattintással lenyomható</translation>
    </message>
    <message>
        <source>Stamp: choose a stamp in the Stamps panel (View, Stamps)</source>
        <translation>Bélyegző: válasszon bélyegzőt a Bélyegzők panelen (Nézet, Bélyegzők)</translation>
    </message>
</context>
<context>
    <name>zq::ViewCommands</name>
    <message>
        <source>&amp;Previous level</source>
        <translation>&amp;Előző pálya</translation>
    </message>
    <message>
        <source>&amp;Next level</source>
        <translation>Kö&amp;vetkező pálya</translation>
    </message>
    <message>
        <source>&amp;First level</source>
        <translation>El&amp;ső pálya</translation>
    </message>
    <message>
        <source>&amp;Last level</source>
        <translation>&amp;Utolsó pálya</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Né&amp;zet</translation>
    </message>
</context>
<context>
    <name>zq::WindowCommands</name>
    <message>
        <source>Open in &amp;new window...</source>
        <translation>Megnyitás új &amp;ablakban...</translation>
    </message>
    <message>
        <source>&amp;Close window</source>
        <translation>Ablak &amp;bezárása</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Ablak</translation>
    </message>
</context>
<context>
    <name>zq::ZoomCommands</name>
    <message>
        <source>%1 device pixels</source>
        <translation>%1 eszközpixel</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Nagyítás</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Kicsinyítés</translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation>Eredeti &amp;méret</translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation>Ablakhoz &amp;igazítás</translation>
    </message>
</context>
</TS>
