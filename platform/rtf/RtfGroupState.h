#pragma once
#include <QTextOption>
#include <vector>

namespace zq::rtf {

// Where the text of a group goes.
enum class Destination {
    Text,                // the document body
    ListMarker,          // \listtext, \pntext: the visible number or bullet of a list paragraph
    FontTable,
    ColourTable,
    ListTable,
    ListOverrideTable,
    Skip                 // anything else that is not shown: style sheet, information, pictures, fields' codes
};

// Character formatting; sizes in half-points as the file gives them.
struct CharacterState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    bool allCaps = false;
    bool smallCaps = false;
    int verticalShift = 0;  // 1 superscript, -1 subscript
    int fontSize = 24;
    int font = -1;          // -1: the document's default font
    int foreground = 0;     // colour table indices; 0 is the automatic colour
    int background = 0;
};

struct TabStop {
    int position = 0;  // twips
    QTextOption::TabType type = QTextOption::LeftTab;
};

// Paragraph formatting; distances in twips as the file gives them.
struct ParagraphState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;             // \sl: 0 single; above 0 at least, below 0 exactly that many twips
    bool lineSpacingMultiple = false; // \slmult1: \sl counts 240ths of a single line instead
    std::vector<TabStop> tabStops;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool inTable = false;
    int listOverride = 0;  // \ls: 0 when the paragraph is no list item
    int listLevel = 0;     // \ilvl
};

// What a group saves on "{" and gets back on "}".
struct GroupState {
    Destination destination = Destination::Text;
    CharacterState character;
    ParagraphState paragraph;
    int unicodeFallbackLength = 1;  // \uc
    bool ignorableDestination = false;  // the group began with \*
};

} // namespace zq::rtf
