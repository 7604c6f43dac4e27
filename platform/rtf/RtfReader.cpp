/*
 * Turns the bytes of a rich-text document into the content of a QTextDocument. A tokenizer splits
 * the input into braces, control words and text, and a stack of group states holds the formatting
 * in force: an opening brace copies the top state, the closing brace drops the copy. Text bytes
 * gather in a buffer and are decoded as one run, so the buffer has to be flushed before the font,
 * the group or the order of the output changes. The font, colour and list tables fill up along the
 * way and are looked up when a run or paragraph is handed to the writer, so they must come before
 * the text that uses them.
 */
#include "platform/rtf/RtfReader.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/rtf/RtfCodePage.h"
#include "platform/rtf/RtfDocumentWriter.h"
#include "platform/rtf/RtfGroupState.h"
#include "platform/rtf/RtfLimits.h"
#include "platform/rtf/RtfTokenizer.h"

namespace zq {

namespace {

using namespace rtf;

// Real documents nest a few dozen groups deep. Deeper groups share the state of the deepest one kept,
// so that any nesting reads in bounded memory.
constexpr std::size_t kMaxGroupDepth = 512;
// Further \tx stops of the same paragraph are dropped, so a file cannot make the copied paragraph
// state grow without end.
constexpr std::size_t kMaxTabStops = 64;
// The bound for every distance that reaches the layout; at 15 twips a pixel it is 2112 pixels.
constexpr int kMaxTwips = 31680;       // 22 inches
// In half-points, so the largest size is 1638 points.
constexpr int kMaxFontHalfPoints = 3276;

enum class Keyword {
    Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, UnicodeFallback, Unicode,
    // destinations
    FontTable, ColourTable, ListTable, ListOverrideTable, ListText, SkippedDestination,
    // font and colour tables
    FontFamily, Charset, FontCodePage, Red, Green, Blue,
    // list tables
    List, ListLevel, ListNumberFormat, ListId, ListOverride, ListOverrideNumber, ListLevelNumber,
    // character formatting
    Plain, Bold, Italic, Underline, UnderlineNone, Strike, Hidden, AllCaps, SmallCaps,
    Superscript, Subscript, NoSuperSub, FontSize, Font, Foreground, Highlight, Background,
    // paragraph formatting
    ParagraphDefault, AlignLeft, AlignCentre, AlignRight, AlignJustify, LeftIndent, RightIndent,
    FirstLineIndent, SpaceBefore, SpaceAfter, LineSpacing, LineSpacingMultiple, TabPosition, TabCentre, TabRight, TabDecimal,
    InTable, TableDepth,
    // content
    Paragraph, Line, Tab, Cell, Row, RowDefaults, CellRightEdge, NestedCell, NestedRow,
    Character,  // a control word that stands for one character
};

// What a control word's name is mapped to. The character stays 0 for words that do not stand for
// one.
struct KeywordEntry {
    Keyword keyword;
    char16_t character = 0;  // for Keyword::Character
};

// The spelling of each known control word, matched exactly and with regard to case.
const std::unordered_map<std::string_view, KeywordEntry>& Keywords()
{
    // Built on the first call and kept for the rest of the program. The keys are views of string
    // literals, which live as long as the map does.
    static const std::unordered_map<std::string_view, KeywordEntry> keywords = {
        {"ansi", {Keyword::Ansi}}, {"mac", {Keyword::Mac}}, {"pc", {Keyword::Pc}}, {"pca", {Keyword::Pca}},
        {"ansicpg", {Keyword::AnsiCodePage}}, {"deff", {Keyword::DefaultFont}},
        {"uc", {Keyword::UnicodeFallback}}, {"u", {Keyword::Unicode}},

        {"fonttbl", {Keyword::FontTable}}, {"colortbl", {Keyword::ColourTable}},
        {"listtable", {Keyword::ListTable}}, {"listoverridetable", {Keyword::ListOverrideTable}},
        {"listtext", {Keyword::ListText}}, {"pntext", {Keyword::ListText}},
        {"stylesheet", {Keyword::SkippedDestination}}, {"info", {Keyword::SkippedDestination}},
        {"pict", {Keyword::SkippedDestination}}, {"object", {Keyword::SkippedDestination}},
        {"header", {Keyword::SkippedDestination}}, {"headerl", {Keyword::SkippedDestination}},
        {"headerr", {Keyword::SkippedDestination}}, {"headerf", {Keyword::SkippedDestination}},
        {"footer", {Keyword::SkippedDestination}}, {"footerl", {Keyword::SkippedDestination}},
        {"footerr", {Keyword::SkippedDestination}}, {"footerf", {Keyword::SkippedDestination}},
        {"footnote", {Keyword::SkippedDestination}}, {"annotation", {Keyword::SkippedDestination}},
        {"fldinst", {Keyword::SkippedDestination}}, {"pn", {Keyword::SkippedDestination}},
        {"revtbl", {Keyword::SkippedDestination}}, {"filetbl", {Keyword::SkippedDestination}},
        {"xe", {Keyword::SkippedDestination}}, {"tc", {Keyword::SkippedDestination}},
        {"txe", {Keyword::SkippedDestination}}, {"rxe", {Keyword::SkippedDestination}},
        {"template", {Keyword::SkippedDestination}}, {"private", {Keyword::SkippedDestination}},
        {"ftnsep", {Keyword::SkippedDestination}}, {"ftnsepc", {Keyword::SkippedDestination}},
        {"ftncn", {Keyword::SkippedDestination}}, {"aftnsep", {Keyword::SkippedDestination}},
        {"aftnsepc", {Keyword::SkippedDestination}}, {"aftncn", {Keyword::SkippedDestination}},
        {"leveltext", {Keyword::SkippedDestination}}, {"levelnumbers", {Keyword::SkippedDestination}},
        {"listname", {Keyword::SkippedDestination}}, {"nonshppict", {Keyword::SkippedDestination}},
        {"bkmkstart", {Keyword::SkippedDestination}}, {"bkmkend", {Keyword::SkippedDestination}},

        {"fnil", {Keyword::FontFamily}}, {"froman", {Keyword::FontFamily}}, {"fswiss", {Keyword::FontFamily}},
        {"fmodern", {Keyword::FontFamily}}, {"fscript", {Keyword::FontFamily}},
        {"fdecor", {Keyword::FontFamily}}, {"ftech", {Keyword::FontFamily}}, {"fbidi", {Keyword::FontFamily}},
        {"fcharset", {Keyword::Charset}}, {"cpg", {Keyword::FontCodePage}},
        {"red", {Keyword::Red}}, {"green", {Keyword::Green}}, {"blue", {Keyword::Blue}},

        {"list", {Keyword::List}}, {"listlevel", {Keyword::ListLevel}},
        {"levelnfc", {Keyword::ListNumberFormat}}, {"levelnfcn", {Keyword::ListNumberFormat}},
        {"listid", {Keyword::ListId}}, {"listoverride", {Keyword::ListOverride}},
        {"ls", {Keyword::ListOverrideNumber}}, {"ilvl", {Keyword::ListLevelNumber}},

        {"plain", {Keyword::Plain}}, {"b", {Keyword::Bold}}, {"i", {Keyword::Italic}},
        {"ul", {Keyword::Underline}}, {"uld", {Keyword::Underline}}, {"uldb", {Keyword::Underline}},
        {"ulw", {Keyword::Underline}}, {"ulwave", {Keyword::Underline}}, {"uldash", {Keyword::Underline}},
        {"ulth", {Keyword::Underline}}, {"ulnone", {Keyword::UnderlineNone}},
        {"strike", {Keyword::Strike}}, {"striked", {Keyword::Strike}}, {"v", {Keyword::Hidden}},
        {"caps", {Keyword::AllCaps}}, {"scaps", {Keyword::SmallCaps}},
        {"super", {Keyword::Superscript}}, {"sub", {Keyword::Subscript}},
        {"nosupersub", {Keyword::NoSuperSub}}, {"fs", {Keyword::FontSize}}, {"f", {Keyword::Font}},
        {"cf", {Keyword::Foreground}}, {"highlight", {Keyword::Highlight}}, {"cb", {Keyword::Background}},
        {"chcbpat", {Keyword::Background}},

        {"pard", {Keyword::ParagraphDefault}}, {"ql", {Keyword::AlignLeft}}, {"qc", {Keyword::AlignCentre}},
        {"qr", {Keyword::AlignRight}}, {"qj", {Keyword::AlignJustify}}, {"li", {Keyword::LeftIndent}},
        {"ri", {Keyword::RightIndent}}, {"fi", {Keyword::FirstLineIndent}}, {"sb", {Keyword::SpaceBefore}},
        {"sa", {Keyword::SpaceAfter}}, {"sl", {Keyword::LineSpacing}},
        {"slmult", {Keyword::LineSpacingMultiple}}, {"tx", {Keyword::TabPosition}}, {"tqc", {Keyword::TabCentre}},
        {"tqr", {Keyword::TabRight}}, {"tqdec", {Keyword::TabDecimal}}, {"intbl", {Keyword::InTable}},
        {"itap", {Keyword::TableDepth}},

        {"par", {Keyword::Paragraph}}, {"sect", {Keyword::Paragraph}}, {"page", {Keyword::Paragraph}},
        {"line", {Keyword::Line}}, {"tab", {Keyword::Tab}}, {"cell", {Keyword::Cell}}, {"row", {Keyword::Row}},
        {"trowd", {Keyword::RowDefaults}}, {"cellx", {Keyword::CellRightEdge}},
        {"nestcell", {Keyword::NestedCell}}, {"nestrow", {Keyword::NestedRow}},
        {"emdash", {Keyword::Character, 0x2014}}, {"endash", {Keyword::Character, 0x2013}},
        {"bullet", {Keyword::Character, 0x2022}}, {"lquote", {Keyword::Character, 0x2018}},
        {"rquote", {Keyword::Character, 0x2019}}, {"ldblquote", {Keyword::Character, 0x201C}},
        {"rdblquote", {Keyword::Character, 0x201D}}, {"enspace", {Keyword::Character, 0x2002}},
        {"emspace", {Keyword::Character, 0x2003}}, {"qmspace", {Keyword::Character, 0x2005}},
        {"zwj", {Keyword::Character, 0x200D}}, {"zwnj", {Keyword::Character, 0x200C}},
    };
    return keywords;
}

// A control word as its handler sees it.
struct ControlWord {
    Keyword keyword;
    // The word as spelled, for handlers that must tell apart words of one keyword, such as the
    // font families.
    std::string_view text;
    int parameter = 0;
    bool hasParameter = false;
    bool toggle = true;        // a switch's value: on without a parameter, else whether it is not 0
    char16_t character = 0;    // Keyword::Character
};

// Serves both as a finished font of the table and as the one still being read.
struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's
    QFont::StyleHint hint = QFont::AnyStyle;
};

// A list of the list table. The position in levelFormats is the level, so \ilvl indexes it
// directly.
struct ListDefinition {
    int id = 0;
    std::vector<int> levelFormats;  // \levelnfc of each level
};

// Joins a paragraph to its list: the paragraph's \ls is matched with number, then listId with the
// id of a ListDefinition.
struct ListOverrideEntry {
    int listId = 0;
    int number = 0;  // \ls
};

// Families without a case of their own, such as fnil and ftech, give no preference. Qt uses the
// hint to choose a substitute when the named font is not installed.
QFont::StyleHint FamilyHint(std::string_view family)
{
    if (family == "froman")
        return QFont::Serif;
    if (family == "fswiss")
        return QFont::SansSerif;
    if (family == "fmodern")
        return QFont::TypeWriter;
    if (family == "fscript")
        return QFont::Cursive;
    if (family == "fdecor")
        return QFont::Decorative;
    return QFont::AnyStyle;
}

// A number format not listed here falls back to decimal, so the item still shows a number. An
// empty result means that the document adds no list of its own to the paragraph.
std::optional<QTextListFormat::Style> ListStyleOfNumberFormat(int numberFormat)
{
    switch (numberFormat) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23: return QTextListFormat::ListDisc;
    case 255: return std::nullopt;  // a level without a number
    default: return QTextListFormat::ListDecimal;
    }
}

// The lower bound must not be above kMaxTwips, as std::clamp requires.
int ClampTwips(int twips, int low)
{
    return std::clamp(twips, low, kMaxTwips);
}

// Serves a single document: Run does not reset the tables, the code page or the group stack, so
// each document needs a new parser.
class RtfParser {
public:
    RtfParser(const QByteArray& bytes, QTextDocument& document) : tokenizer_(bytes), writer_(document) {}

    void Run();

private:
    // Needs at least one open group. The reference does not outlive the next OpenGroup or
    // CloseGroup, because the vector may move or drop its elements.
    GroupState& State() { return groups_.back(); }
    bool TakesText() const;

    void OpenGroup();
    void CloseGroup();
    void HandleControlWord(const RtfToken& token);
    bool DocumentWord(const ControlWord& word, GroupState& state);
    bool DestinationWord(const ControlWord& word, GroupState& state);
    bool FontOrColourTableWord(const ControlWord& word, GroupState& state);
    bool ListWord(const ControlWord& word, GroupState& state);
    bool CharacterWord(const ControlWord& word, GroupState& state);
    bool ParagraphWord(const ControlWord& word, GroupState& state);
    bool ContentWord(const ControlWord& word, GroupState& state);
    void HandleControlSymbol(char symbol);
    void HandleBytes(QByteArrayView bytes);
    bool SkipFallback();

    void FlushBytes();
    void Emit(const QString& text);
    void EmitFontName(const QString& text);
    void EmitColourTableText(const QString& text);

    int CurrentCodePage() const;
    const FontEntry* CurrentFont() const;
    QTextCharFormat CharacterFormat() const;
    ParagraphLayout Layout() const;
    std::optional<QTextListFormat::Style> ListStyle(const ParagraphState& paragraph) const;

    RtfTokenizer tokenizer_;
    RtfDocumentWriter writer_;
    CodePageDecoder decoder_;

    // The innermost group is at the back. The stack is empty only before the first brace and after
    // the document's closing one.
    std::vector<GroupState> groups_;
    // Open groups that have no entry on the stack. Closing braces use up this count before they
    // pop anything, which keeps braces and entries matched.
    std::size_t groupsBeyondLimit_ = 0;
    // Text not decoded yet, all of it read under the state now at the top of the stack.
    QByteArray pendingBytes_;
    int fallbackToSkip_ = 0;

    int documentCodePage_ = kWindowsLatin1CodePage;
    int defaultFont_ = 0;
    std::map<int, FontEntry> fonts_;
    // The \f number of the entry being read, or -1 when there is none.
    int fontBeingDefined_ = -1;
    FontEntry fontDefinition_;
    std::vector<QColor> colours_;
    // The components of the colour being read; -1 means not given, which differs from a given 0.
    int red_ = -1, green_ = -1, blue_ = -1;
    std::vector<ListDefinition> lists_;
    std::vector<ListOverrideEntry> listOverrides_;
    // The right edges since the last \trowd, handed to the writer as a whole after each \cellx.
    std::vector<int> rowCells_;
};

// Reads up to the document's closing brace or the end of the input. The writer's Finish is called
// once either way: by CloseGroup for the last brace, or after the loop when that brace never came.
void RtfParser::Run()
{
    for (RtfToken token = tokenizer_.Next(); token.kind != RtfToken::End; token = tokenizer_.Next()) {
        switch (token.kind) {
        case RtfToken::GroupStart:
            OpenGroup();
            break;
        case RtfToken::GroupEnd:
            CloseGroup();
            if (groups_.empty())
                return;  // the document's closing brace: whatever follows is not part of it
            break;
        case RtfToken::ControlWord:
            // Handled ahead of the fallback check and of HandleControlWord, which returns early in
            // skipped groups. The raw data has to be stepped over there too, as in pictures, or
            // its bytes would be read as braces and control words.
            if (token.word == "bin") {
                FlushBytes();
                tokenizer_.SkipBytes(token.hasParameter ? token.parameter : 0);
            } else if (!SkipFallback()) {
                HandleControlWord(token);
            }
            break;
        case RtfToken::ControlSymbol:
            if (!SkipFallback())
                HandleControlSymbol(token.symbol);
            break;
        case RtfToken::HexByte:
            // Hex bytes join the same buffer as plain text, so a two-byte character written as two
            // escapes, or as an escape and a letter, is decoded whole. SkipFallback comes first
            // because it counts down even where the text is dropped.
            if (!SkipFallback() && TakesText())
                pendingBytes_.append(static_cast<char>(token.byte));
            break;
        case RtfToken::Text:
            HandleBytes(token.word);
            break;
        case RtfToken::End:
            break;
        }
    }
    // A document cut off before its closing brace keeps what was read.
    FlushBytes();
    // A group is still open here, since the loop returns as soon as the stack is empty; Layout and
    // CharacterFormat read that innermost group.
    writer_.Finish(Layout(), CharacterFormat());
}

// Text of other destinations is dropped before it is buffered. The font table needs its text for
// names, the colour table for the semicolons that end its entries.
bool RtfParser::TakesText() const
{
    const Destination destination = groups_.back().destination;
    return destination == Destination::Text || destination == Destination::ListMarker
        || destination == Destination::FontTable || destination == Destination::ColourTable;
}

void RtfParser::OpenGroup()
{
    FlushBytes();
    fallbackToSkip_ = 0;
    if (groups_.empty()) {
        // The document's own group has nothing to copy and starts from the defaults.
        groups_.emplace_back();
        return;
    }
    if (groups_.size() >= kMaxGroupDepth) {
        // Formatting set in such a group changes the deepest kept state and stays in force after
        // the group closes.
        ++groupsBeyondLimit_;
        return;
    }
    GroupState inner = groups_.back();
    // The \* mark belongs to one group only. The destination is inherited, though, so whatever is
    // nested in a skipped group is skipped too.
    inner.ignorableDestination = false;
    groups_.push_back(std::move(inner));
}

void RtfParser::CloseGroup()
{
    // Must come before the pop: the pending bytes need the font and destination of the group that
    // is closing.
    FlushBytes();
    fallbackToSkip_ = 0;
    if (groupsBeyondLimit_ > 0) {
        --groupsBeyondLimit_;
        return;
    }
    // The last paragraph is laid out before the pop, because Layout and CharacterFormat read the
    // group about to go.
    if (groups_.size() == 1)
        writer_.Finish(Layout(), CharacterFormat());
    groups_.pop_back();
}

// The characters after \uN that stand in for it in older readers.
bool RtfParser::SkipFallback()
{
    // When the result is true, one unit has been counted off and the caller must drop its token.
    if (fallbackToSkip_ == 0)
        return false;
    --fallbackToSkip_;
    return true;
}

void RtfParser::HandleBytes(QByteArrayView bytes)
{
    // With 1 left to skip, "?abc" leaves "abc". With 3 left, "ab" is dropped whole and one more
    // unit is skipped from the next token. The count goes down before TakesText is asked, so it
    // stays right in groups without text.
    const qsizetype skipped = std::min<qsizetype>(fallbackToSkip_, bytes.size());
    fallbackToSkip_ -= static_cast<int>(skipped);
    if (TakesText())
        pendingBytes_.append(bytes.sliced(skipped));
}

// Call this before changing anything that decoding or formatting depends on, and before emitting a
// character directly; otherwise the buffered text gets the wrong format or lands behind that
// character.
void RtfParser::FlushBytes()
{
    if (pendingBytes_.isEmpty())
        return;
    // The whole run is decoded in one call, so multi-byte characters within it stay together.
    const QString text = decoder_.Decode(pendingBytes_, CurrentCodePage());
    pendingBytes_.clear();
    Emit(text);
}

// Decoded text and the characters that control words stand for both pass through here, and the
// group's destination decides where they go. A \tab inside \listtext thus becomes part of the
// marker, and in a skipped group it vanishes.
void RtfParser::Emit(const QString& text)
{
    GroupState& state = State();
    switch (state.destination) {
    case Destination::Text:
        // Hiding affects text only. A \par or \cell goes to the writer directly, so it still ends
        // its paragraph or cell.
        if (!state.character.hidden)
            writer_.AppendText(text, CharacterFormat(), state.paragraph.inTable);
        break;
    case Destination::ListMarker:
        writer_.AppendListMarker(text, CharacterFormat());
        break;
    case Destination::FontTable:
        EmitFontName(text);
        break;
    case Destination::ColourTable:
        EmitColourTableText(text);
        break;
    default:
        break;
    }
}

// A name may arrive in several pieces, since each control word or brace flushes the buffer. It is
// therefore collected in fontDefinition_ and stored only at its semicolon.
void RtfParser::EmitFontName(const QString& text)
{
    for (QChar c : text) {
        if (c != u';') {
            fontDefinition_.name.append(c);
            continue;
        }
        // An entry without a \f number could not be referred to and is discarded. A number defined
        // twice keeps the later entry.
        if (fontBeingDefined_ >= 0) {
            fontDefinition_.name = fontDefinition_.name.trimmed();
            // The code page alone does not tell Wingdings from other symbol fonts, so the name has
            // to. This must wait for the semicolon, when the name is complete and trimmed.
            if (fontDefinition_.codePage == kSymbolCodePage
                && fontDefinition_.name.startsWith(u"Wingdings", Qt::CaseInsensitive))
                fontDefinition_.codePage = kWingdingsCodePage;
            fonts_[fontBeingDefined_] = fontDefinition_;
        }
        fontDefinition_ = FontEntry();
        fontBeingDefined_ = -1;
    }
}

// Only semicolons count in this text; the components come as control words. For
// ";\red255\green0\blue0;" the first semicolon stores an invalid colour at index 0 and the second
// stores red at index 1.
void RtfParser::EmitColourTableText(const QString& text)
{
    for (QChar c : text) {
        if (c != u';')
            continue;
        // An entry without components is the automatic colour.
        colours_.push_back(red_ < 0 && green_ < 0 && blue_ < 0
                ? QColor()
                : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
        // Back to not given, so the next entry does not inherit these components.
        red_ = green_ = blue_ = -1;
    }
}

// Null when the font table has no entry of that number. A negative number, the state after \plain,
// stands for the default font.
const FontEntry* RtfParser::CurrentFont() const
{
    const int number = groups_.back().character.font;
    const auto found = fonts_.find(number < 0 ? defaultFont_ : number);
    return found == fonts_.end() ? nullptr : &found->second;
}

int RtfParser::CurrentCodePage() const
{
    // Only shown text follows its font. Names in the font table are decoded with the document's
    // code page, because the font in force there has nothing to do with them.
    if (groups_.back().destination == Destination::Text || groups_.back().destination == Destination::ListMarker) {
        if (const FontEntry* font = CurrentFont(); font && font->codePage != 0)
            return font->codePage;
    }
    return documentCodePage_;
}

// Built anew from the innermost group for each run, so a change of state affects the text emitted
// after it and not what was already written.
QTextCharFormat RtfParser::CharacterFormat() const
{
    const CharacterState& character = groups_.back().character;
    QTextCharFormat format;
    format.setFontWeight(character.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(character.italic);
    format.setFontUnderline(character.underline);
    format.setFontStrikeOut(character.strike);
    // 24 gives 12 points and 23 gives 11.5; an integer division would lose the half.
    format.setFontPointSize(character.fontSize / 2.0);
    // All capitals win when both switches are on.
    if (character.allCaps)
        format.setFontCapitalization(QFont::AllUppercase);
    else if (character.smallCaps)
        format.setFontCapitalization(QFont::SmallCaps);
    if (character.verticalShift != 0)
        format.setVerticalAlignment(character.verticalShift > 0 ? QTextCharFormat::AlignSuperScript
                                                                : QTextCharFormat::AlignSubScript);
    // Text of a symbol font has been mapped to Unicode, so it is shown in an ordinary font.
    const FontEntry* font = CurrentFont();
    if (font && !font->name.isEmpty() && font->codePage != kSymbolCodePage && font->codePage != kWingdingsCodePage) {
        format.setFontFamilies(QStringList{font->name});
        format.setFontStyleHint(font->hint);
    }
    const auto colour = [this](int index) {
        // Index 0, a negative index and one past the table all give an invalid colour, as does an
        // entry without components. The callers then leave the property unset, so the document's
        // own colour shows.
        return index > 0 && index < static_cast<int>(colours_.size()) ? colours_[index] : QColor();
    };
    if (const QColor foreground = colour(character.foreground); foreground.isValid())
        format.setForeground(foreground);
    if (const QColor background = colour(character.background); background.isValid())
        format.setBackground(background);
    return format;
}

// Goes from the paragraph's \ls to an override, from there to a list, and then to the format of
// the level. For example, \ls1 may lead to list id 7, whose level 0 has format 0, which gives
// decimal numbers.
std::optional<QTextListFormat::Style> RtfParser::ListStyle(const ParagraphState& paragraph) const
{
    if (paragraph.listOverride <= 0)
        return std::nullopt;
    const auto override = std::find_if(listOverrides_.begin(), listOverrides_.end(),
        [&](const ListOverrideEntry& entry) { return entry.number == paragraph.listOverride; });
    // A paragraph that claims a list but cannot be traced to one still gets a bullet, so it
    // remains recognisable as an item. The same holds below for an unknown list or level.
    if (override == listOverrides_.end())
        return QTextListFormat::ListDisc;
    const auto list = std::find_if(lists_.begin(), lists_.end(),
        [&](const ListDefinition& definition) { return definition.id == override->listId; });
    if (list == lists_.end() || paragraph.listLevel < 0
        || paragraph.listLevel >= static_cast<int>(list->levelFormats.size()))
        return QTextListFormat::ListDisc;
    return ListStyleOfNumberFormat(list->levelFormats[paragraph.listLevel]);
}

// Converts the innermost group's paragraph state to Qt's units: an indent of 720 twips becomes 48
// pixels. Values were stored largely as the file gave them, so they are brought into range here.
ParagraphLayout RtfParser::Layout() const
{
    const ParagraphState& paragraph = groups_.back().paragraph;
    QTextBlockFormat block;
    block.setAlignment(paragraph.alignment);
    const int left = ClampTwips(paragraph.leftIndent, 0);
    // The first line may hang left of the indent but not past the margin: an indent of 360 with a
    // first line of -720 is held at -360.
    const int firstLine = std::clamp(paragraph.firstLineIndent, -left, kMaxTwips);
    block.setLeftMargin(left / kTwipsPerPixel);
    block.setRightMargin(ClampTwips(paragraph.rightIndent, 0) / kTwipsPerPixel);
    block.setTextIndent(firstLine / kTwipsPerPixel);
    block.setTopMargin(ClampTwips(paragraph.spaceBefore, 0) / kTwipsPerPixel);
    block.setBottomMargin(ClampTwips(paragraph.spaceAfter, 0) / kTwipsPerPixel);
    // With \slmult1, \sl360 gives 360 * 100 / 240 = 150 percent. Without it, \sl240 means at least
    // 16 pixels and \sl-240 exactly 16.
    if (paragraph.lineSpacing > 0 && paragraph.lineSpacingMultiple)
        block.setLineHeight(std::clamp(paragraph.lineSpacing * 100 / 240, 50, 500), QTextBlockFormat::ProportionalHeight);
    else if (paragraph.lineSpacing > 0)
        block.setLineHeight(paragraph.lineSpacing / kTwipsPerPixel, QTextBlockFormat::MinimumHeight);
    else if (paragraph.lineSpacing < 0)
        block.setLineHeight(-paragraph.lineSpacing / kTwipsPerPixel, QTextBlockFormat::FixedHeight);

    // Stops are measured from the paragraph's left edge in the file, from the first line's start in Qt.
    const int firstLineStart = left + firstLine;
    QList<QTextOption::Tab> tabs;
    for (const TabStop& stop : paragraph.tabStops) {
        // With an indent of 720 and a first line of -360 the line starts at 360, so a stop at 1440
        // becomes 1080 twips, or 72 pixels. Stops at or before the start of the line are left out.
        const int position = ClampTwips(stop.position, 0) - firstLineStart;
        if (position > 0)
            tabs.append(QTextOption::Tab(position / kTwipsPerPixel, stop.type));
    }
    // A hanging indent is a tab stop of its own: the marker's tab reaches the text's left edge.
    const bool explicitStopInHang = std::any_of(paragraph.tabStops.begin(), paragraph.tabStops.end(),
        [&](const TabStop& stop) { return stop.position > firstLineStart && stop.position < left; });
    // For a first line of -360 the implied stop is at 24 pixels, where the following lines begin.
    if (firstLine < 0 && !explicitStopInHang)
        tabs.append(QTextOption::Tab(-firstLine / kTwipsPerPixel, QTextOption::LeftTab));
    // The file may list stops in any order, and the implied one was added last.
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    if (!tabs.isEmpty())
        block.setTabPositions(tabs);

    ParagraphLayout layout;
    layout.block = block;
    layout.inTable = paragraph.inTable;
    layout.listStyle = ListStyle(paragraph);
    // The writer keys its lists by override and level, so both travel along with the style.
    layout.listOverride = paragraph.listOverride;
    layout.listLevel = paragraph.listLevel;
    return layout;
}

void RtfParser::HandleControlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        // Only noted here; the next control word takes the mark and decides whether the group is
        // skipped.
        State().ignorableDestination = true;
        return;
    case '\\':
    case '{':
    case '}':
        // Escaped characters are ordinary text bytes and join the run without a flush.
        if (TakesText())
            pendingBytes_.append(symbol);
        return;
    case '\n':
        // A backslash before a line end means \par, so it takes the same path, including the flush
        // and the check of the destination.
        HandleControlWord(RtfToken{RtfToken::ControlWord, "par"});
        return;
    case '~':
        // The character goes out as Unicode, past the byte buffer. Without the flush it would land
        // ahead of the text that precedes it.
        FlushBytes();
        Emit(QString(QChar(0x00A0)));
        return;
    case '_':
        FlushBytes();
        Emit(QString(QChar(0x2011)));
        return;
    case '\t':
        FlushBytes();
        Emit(QStringLiteral("\t"));
        return;
    default:
        return;  // \- optional hyphen, \: index entries, \| formulas: nothing to show
    }
}

// Words take effect in a fixed order: pending text goes out under the old state, the \* mark is
// taken, skipped groups are left alone, and only then is the word looked up and passed to the
// handlers.
void RtfParser::HandleControlWord(const RtfToken& token)
{
    FlushBytes();
    GroupState& state = State();
    const bool ignorable = state.ignorableDestination;
    // The mark holds for one word only, known or not.
    state.ignorableDestination = false;
    // Nothing inside the group can end the skipping; its closing brace brings back the outer
    // destination.
    if (state.destination == Destination::Skip)
        return;

    const auto found = Keywords().find(std::string_view(token.word.data(), token.word.size()));
    // An unknown word without \* is ignored by itself and the text of its group is still shown.
    // After \* the whole group disappears.
    if (found == Keywords().end()) {
        if (ignorable)
            state.destination = Destination::Skip;  // an optional destination this reader does not know
        return;
    }
    const Keyword keyword = found->second.keyword;
    // The list tables are written with \* yet are needed here. Other known words behind \* open
    // optional content, which is skipped even though the word itself is in the map.
    if (ignorable && keyword != Keyword::ListTable && keyword != Keyword::ListOverrideTable) {
        state.destination = Destination::Skip;
        return;
    }

    // The switch value is on for \b and \b1 and off for \b0.
    const ControlWord word{keyword, std::string_view(token.word.data(), token.word.size()), token.parameter,
                           token.hasParameter, token.hasParameter ? token.parameter != 0 : true,
                           found->second.character};
    // Each kind of word has its handler; the first that knows the word handles it.
    DocumentWord(word, state) || DestinationWord(word, state) || FontOrColourTableWord(word, state) ||
        ListWord(word, state) || CharacterWord(word, state) || ParagraphWord(word, state) || ContentWord(word, state);
}

// The document's code page, its default font and Unicode characters.
bool RtfParser::DocumentWord(const ControlWord& word, GroupState& state)
{
    switch (word.keyword) {
    case Keyword::Ansi: documentCodePage_ = kWindowsLatin1CodePage; break;
    case Keyword::Mac: documentCodePage_ = 10000; break;
    case Keyword::Pc: documentCodePage_ = 437; break;
    case Keyword::Pca: documentCodePage_ = 850; break;
    case Keyword::AnsiCodePage:
        // A code page of 0 or less keeps the one in force.
        if (word.parameter > 0)
            documentCodePage_ = word.parameter;
        break;
    case Keyword::DefaultFont: defaultFont_ = word.parameter; break;
    case Keyword::UnicodeFallback: state.unicodeFallbackLength = std::clamp(word.parameter, 0, 16); break;
    case Keyword::Unicode: {
        // The parameter is a signed 16-bit number, so code units from 0x8000 up are written as
        // negatives: -4051 becomes 61485, which is 0xF02D.
        const int unit = word.parameter < 0 ? word.parameter + 65536 : word.parameter;
        if (unit >= 0 && unit <= 0xFFFF) {
            const int codePage = CurrentCodePage();
            const bool symbolFont = codePage == kSymbolCodePage || codePage == kWingdingsCodePage;
            // Symbol fonts keep their characters at 0xF000 plus the byte. 0xF02D is taken back to
            // the byte 0x2D and decoded like a byte of the text, which gives the Unicode character
            // to show.
            if (symbolFont && unit >= 0xF020 && unit <= 0xF0FF) {
                const char byte = static_cast<char>(unit - 0xF000);
                Emit(decoder_.Decode(QByteArrayView(&byte, 1), codePage));
            } else {
                Emit(QString(QChar(static_cast<char16_t>(unit))));
            }
        }
        fallbackToSkip_ = state.unicodeFallbackLength;
        break;
    }
    default: return false;
    }
    return true;
}

// The words that open a destination: where the text of the group goes.
bool RtfParser::DestinationWord(const ControlWord& word, GroupState& state)
{
    // A list marker is accepted only within shown text; in one of the tables the same word makes
    // the group skipped.
    const bool inBody = state.destination == Destination::Text || state.destination == Destination::ListMarker;
    switch (word.keyword) {
    case Keyword::FontTable: state.destination = Destination::FontTable; break;
    case Keyword::ColourTable: state.destination = Destination::ColourTable; break;
    case Keyword::ListTable: state.destination = Destination::ListTable; break;
    case Keyword::ListOverrideTable: state.destination = Destination::ListOverrideTable; break;
    case Keyword::ListText:
        if (inBody)
            state.destination = Destination::ListMarker;
        else
            state.destination = Destination::Skip;
        break;
    case Keyword::SkippedDestination: state.destination = Destination::Skip; break;
    default: return false;
    }
    return true;
}

// The font table's and the colour table's entries.
bool RtfParser::FontOrColourTableWord(const ControlWord& word, GroupState& state)
{
    switch (word.keyword) {
    case Keyword::FontFamily:
        // Outside the font table the word counts as handled but changes nothing; the next two
        // cases do the same.
        if (state.destination == Destination::FontTable)
            fontDefinition_.hint = FamilyHint(word.text);
        break;
    case Keyword::Charset:
        // The character set only fills a gap, while \cpg below overwrites. An explicit code page
        // therefore wins, whichever of the two comes first.
        if (state.destination == Destination::FontTable && fontDefinition_.codePage == 0)
            fontDefinition_.codePage = CodePageOfCharset(word.parameter);
        break;
    case Keyword::FontCodePage:
        if (state.destination == Destination::FontTable && word.parameter > 0)
            fontDefinition_.codePage = word.parameter;
        break;
    // Clamped to at least 0, so a given component cannot be mistaken for the -1 of one not given.
    case Keyword::Red: red_ = std::clamp(word.parameter, 0, 255); break;
    case Keyword::Green: green_ = std::clamp(word.parameter, 0, 255); break;
    case Keyword::Blue: blue_ = std::clamp(word.parameter, 0, 255); break;
    default: return false;
    }
    return true;
}

// The list tables, and the list a paragraph belongs to.
bool RtfParser::ListWord(const ControlWord& word, GroupState& state)
{
    switch (word.keyword) {
    case Keyword::List:
        if (state.destination == Destination::ListTable)
            lists_.emplace_back();
        break;
    case Keyword::ListLevel:
        // Each \listlevel adds the next level, starting as decimal until its \levelnfc is read.
        // Levels past the ninth are not stored.
        if (state.destination == Destination::ListTable && !lists_.empty()
            && static_cast<int>(lists_.back().levelFormats.size()) < kMaxListLevels)
            lists_.back().levelFormats.push_back(0);
        break;
    case Keyword::ListNumberFormat:
        if (state.destination == Destination::ListTable && !lists_.empty() && !lists_.back().levelFormats.empty())
            lists_.back().levelFormats.back() = word.parameter;
        break;
    case Keyword::ListId:
        // The same word names the list in the list table and refers to it in the override table.
        // It applies to the entry opened last, and is ignored when there is none.
        if (state.destination == Destination::ListTable && !lists_.empty())
            lists_.back().id = word.parameter;
        else if (state.destination == Destination::ListOverrideTable && !listOverrides_.empty())
            listOverrides_.back().listId = word.parameter;
        break;
    case Keyword::ListOverride:
        if (state.destination == Destination::ListOverrideTable)
            listOverrides_.emplace_back();
        break;
    case Keyword::ListOverrideNumber:
        // In the override table \ls gives the entry its number; anywhere else it makes the
        // paragraph an item of that list.
        if (state.destination == Destination::ListOverrideTable) {
            if (!listOverrides_.empty())
                listOverrides_.back().number = word.parameter;
        } else {
            state.paragraph.listOverride = word.parameter;
        }
        break;
    case Keyword::ListLevelNumber:
        // Out-of-range levels go to the nearest valid one: \ilvl9 is read as 8.
        state.paragraph.listLevel = std::clamp(word.parameter, 0, kMaxListLevels - 1);
        break;
    default: return false;
    }
    return true;
}

// Character formatting.
bool RtfParser::CharacterWord(const ControlWord& word, GroupState& state)
{
    switch (word.keyword) {
    // This also turns hidden text off and returns to the default font, 12 points and the automatic
    // colours.
    case Keyword::Plain: state.character = CharacterState(); break;
    case Keyword::Bold: state.character.bold = word.toggle; break;
    case Keyword::Italic: state.character.italic = word.toggle; break;
    case Keyword::Underline: state.character.underline = word.toggle; break;
    case Keyword::UnderlineNone: state.character.underline = false; break;
    case Keyword::Strike: state.character.strike = word.toggle; break;
    case Keyword::Hidden: state.character.hidden = word.toggle; break;
    case Keyword::AllCaps: state.character.allCaps = word.toggle; break;
    case Keyword::SmallCaps: state.character.smallCaps = word.toggle; break;
    case Keyword::Superscript: state.character.verticalShift = 1; break;
    case Keyword::Subscript: state.character.verticalShift = -1; break;
    case Keyword::NoSuperSub: state.character.verticalShift = 0; break;
    case Keyword::FontSize:
        // At least 2 half-points, so \fs0 gives 1 point and Qt is not handed a size of zero.
        // Without a parameter the default of 12 points applies.
        state.character.fontSize = word.hasParameter ? std::clamp(word.parameter, 2, kMaxFontHalfPoints) : 24;
        break;
    case Keyword::Font:
        // In the font table \f starts a new entry and throws away whatever had been gathered.
        // Elsewhere it selects a font, which need not exist until it is looked up.
        if (state.destination == Destination::FontTable) {
            fontBeingDefined_ = word.parameter;
            fontDefinition_ = FontEntry();
        } else {
            state.character.font = word.parameter;
        }
        break;
    // Colour indices are stored unchecked; CharacterFormat tests them against the table.
    case Keyword::Foreground: state.character.foreground = word.parameter; break;
    // Highlight and background share one field, so the later word wins.
    case Keyword::Highlight:
    case Keyword::Background: state.character.background = word.parameter; break;
    default: return false;
    }
    return true;
}

// Paragraph formatting.
bool RtfParser::ParagraphWord(const ControlWord& word, GroupState& state)
{
    switch (word.keyword) {
    // Also clears the tab stops, the list and the table membership, so a cell's paragraph needs
    // \intbl again after \pard.
    case Keyword::ParagraphDefault: state.paragraph = ParagraphState(); break;
    case Keyword::AlignLeft: state.paragraph.alignment = Qt::AlignLeft; break;
    case Keyword::AlignCentre: state.paragraph.alignment = Qt::AlignHCenter; break;
    case Keyword::AlignRight: state.paragraph.alignment = Qt::AlignRight; break;
    case Keyword::AlignJustify: state.paragraph.alignment = Qt::AlignJustify; break;
    // Indents and spacings are kept as given and clamped in Layout, where the first line can be
    // compared with the left indent.
    case Keyword::LeftIndent: state.paragraph.leftIndent = word.parameter; break;
    case Keyword::RightIndent: state.paragraph.rightIndent = word.parameter; break;
    case Keyword::FirstLineIndent: state.paragraph.firstLineIndent = word.parameter; break;
    case Keyword::SpaceBefore: state.paragraph.spaceBefore = word.parameter; break;
    case Keyword::SpaceAfter: state.paragraph.spaceAfter = word.parameter; break;
    // Bounded here because Layout multiplies it by 100 and negates it; within these limits neither
    // overflows an int.
    case Keyword::LineSpacing: state.paragraph.lineSpacing = std::clamp(word.parameter, -kMaxTwips, kMaxTwips); break;
    case Keyword::LineSpacingMultiple: state.paragraph.lineSpacingMultiple = word.toggle; break;
    case Keyword::TabCentre: state.paragraph.nextTabType = QTextOption::CenterTab; break;
    case Keyword::TabRight: state.paragraph.nextTabType = QTextOption::RightTab; break;
    case Keyword::TabDecimal: state.paragraph.nextTabType = QTextOption::DelimiterTab; break;
    case Keyword::TabPosition:
        // A tab type holds for the next stop only: "\tqr\tx2880\tx4320" gives a right tab at 2880
        // and a left one at 4320. The type is reset even when the stop is dropped.
        if (state.paragraph.tabStops.size() < kMaxTabStops)
            state.paragraph.tabStops.push_back({word.parameter, state.paragraph.nextTabType});
        state.paragraph.nextTabType = QTextOption::LeftTab;
        break;
    case Keyword::InTable: state.paragraph.inTable = true; break;
    // Any depth above 0 counts as being in the table, since nested tables are not built as tables.
    case Keyword::TableDepth: state.paragraph.inTable = word.parameter > 0; break;
    default: return false;
    }
    return true;
}

// Words that stand for content: paragraph and line ends, tabs, table cells and rows, characters.
bool RtfParser::ContentWord(const ControlWord& word, GroupState& state)
{
    // HandleControlWord has flushed the buffer, so earlier text is already with the writer when a
    // mark or character from here follows it.
    switch (word.keyword) {
    case Keyword::Paragraph:
        // The paragraph takes the formatting in force at its mark, not at its first word. In a
        // list marker or a table of definitions the mark is ignored.
        if (state.destination == Destination::Text)
            writer_.EndParagraph(Layout(), CharacterFormat());
        break;
    // A line separator breaks the line within the same block, so the paragraph keeps its margins
    // and its list item.
    case Keyword::Line: Emit(QString(QChar::LineSeparator)); break;
    case Keyword::Tab: Emit(QStringLiteral("\t")); break;
    case Keyword::Cell:
        if (state.destination == Destination::Text)
            writer_.EndCell(Layout(), CharacterFormat());
        break;
    case Keyword::Row:
        if (state.destination == Destination::Text)
            writer_.EndRow();
        break;
    case Keyword::RowDefaults:
        // A new row definition starts empty, and the writer is told at once so that it does not go
        // on with the edges of the previous one.
        rowCells_.clear();
        writer_.DefineRowCells(rowCells_);
        break;
    case Keyword::CellRightEdge:
        if (rowCells_.size() < static_cast<std::size_t>(kMaxRowCells)) {
            rowCells_.push_back(ClampTwips(word.parameter, 0));
            // Nothing marks the last \cellx of a row, so the writer gets the complete list so far
            // each time.
            writer_.DefineRowCells(rowCells_);
        }
        break;
    // A nested table becomes text within the outer cell: its cells are set apart by tabs, its rows
    // by line breaks.
    case Keyword::NestedCell: Emit(QStringLiteral("\t")); break;
    case Keyword::NestedRow: Emit(QString(QChar::LineSeparator)); break;
    case Keyword::Character: Emit(QString(QChar(word.character))); break;
    default: return false;
    }
    return true;
}

} // namespace

void ReadRtf(const QByteArray& bytes, QTextDocument& document)
{
    // Checked before the document is touched. It also ensures that the input begins with a brace,
    // so a group is open before any word or text is handled.
    if (!bytes.startsWith("{\\rtf"))
        throw RtfFormatError("The help text is not a rich-text document");
    const bool undoWasEnabled = document.isUndoRedoEnabled();
    // Keeps the many small insertions out of the undo history; in Qt this also clears the history
    // the document already had.
    document.setUndoRedoEnabled(false);
    // The parser is a temporary, so it and its writer are destroyed before the undo setting is put
    // back.
    RtfParser(bytes, document).Run();
    document.setUndoRedoEnabled(undoWasEnabled);
}

} // namespace zq
