<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zq::About</name>
    <message>
        <source>Zq_Edit %1

The level editor for Zelmo Quab, the brick-breaking game for the Commodore 64. It edits the bricks, names, bonus types, objects and shot counts of the game&apos;s 32 levels and its unlimited-lives setting, and writes them back into the game&apos;s program file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::EditingSession</name>
    <message>
        <source>opening another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1 before %2?</source>
        <extracomment>%1 is the file, %2 what comes after (&quot;closing&quot;, &quot;opening another file&quot;, &quot;logging out&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::EntryChooser</name>
    <message>
        <source>Which program is the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds these programs. Which one is the game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  (%2 blocks)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::ExportCommands</name>
    <message>
        <source>Export level &amp;picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;all levels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export level picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export all levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All levels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::FileDrop</name>
    <message>
        <source>Not opened: only one game file can be dropped here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::GameFileDialog</name>
    <message>
        <source>Disk images, PC64 files, tape archives (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::LevelEdits</name>
    <message>
        <source>The clipboard holds no levels to paste: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The clipboard holds %1 levels; from level %2 on there are %3 places</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::LevelsPanelAccessible</name>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::MarkCommands</name>
    <message>
        <source>Show &amp;grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Highlight cell</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::PlayfieldAccessible</name>
    <message>
        <source>Playfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::Questions</name>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was opened. Save over it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes to %1 from %2 were recovered. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recovery file %1 cannot be read: it holds no changes that could be restored. Remove it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game is still running in %1. Start another one?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::RecentFiles</name>
    <message>
        <source>  (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::RecoveryKeeper</name>
    <message>
        <source>the levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recovery copy of the unsaved changes is kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logging out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recovered changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::StartUp</name>
    <message>
        <source>Start zq-edit to use the shipped files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::StatusLine</name>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured brick (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>special brick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>The mouse button of a press, after the keys held (&quot;Ctrl+&quot;); the line starts with it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, shot count 1 becomes 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (no change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, row %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under the side wall: presses leave it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3 bytes</source>
        <extracomment>&quot;Loaded&quot; or &quot;Saved&quot;, the file&apos;s name, its size.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 holds its content from before a save that was cut off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloured %1, grey %2, special %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved cells: empty ones transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved cells: empty ones opaque</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::Steps</name>
    <message>
        <source>Flip horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flip vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>levels %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with grey bricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with special bricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill with coloured bricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change bonus type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change object type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change shot count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch unlimited lives on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch unlimited lives off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move level %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate level %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert empty level at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap levels %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>What is done to the levels (&quot;Cut&quot;, &quot;Clear&quot;) and the levels (&quot;level 4&quot;, &quot;levels 3 to 5&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste over %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::TestPlay</name>
    <message>
        <source>Tools, Test play settings</source>
        <extracomment>The menu and its item where the command of test play is changed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found. %2, or give its path in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install VICE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was ended at once by signal %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended at once with exit status %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The last lines of its error output:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check its command in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test play from level &amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test play with &amp;unlimited lives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test play settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No game file is loaded: open one with File, Open to test play it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test play command cannot be used: %1. Change it in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started: %2. Give another program in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test play from level %1 started in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::TestPlaySettings</name>
    <message>
        <source>Test play settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &amp;command that starts the emulator (%f is the copy of the game):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any program that takes a game file works. Quote a word that holds blanks as a shell would; %f may
stand inside a word, and a command without %f gets the copy&apos;s path at its end. Nothing is expanded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the emulator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The command cannot be used: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::ToolBox</name>
    <message>
        <source>&amp;Mirror drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror to&amp;p-bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror drawing (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror top-bottom (Shift+M)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::Tools</name>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush: paints the cells dragged over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flood fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flood fill: fills the like cells joined to it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: drag from end to end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: %1 cells, Esc cancels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled &amp;rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle &amp;outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: drag corner to corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, Esc cancels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select: a drag selects a rectangle of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select: a drag inside the selection or the arrow keys move its cells; Esc puts them down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 cells</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zq::ZoomCommands</name>
    <message>
        <source>%1 device pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to &amp;fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
