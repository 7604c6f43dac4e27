/*
 * Reads RTF into a QTextDocument and checks the text, formats, lists and tables that come out.
 * Most tests build a Read, whose constructor does the reading, then look up a word and examine the
 * character format, block or table at that place. Whole documents come from fixture files and the
 * shipped help; single rules are checked with short RTF strings. The later tests feed damaged,
 * deeply nested or very large input, which must still give bounded, predictable results, while
 * bytes without the RTF signature must be refused.
 */
#include "platform/rtf/RtfReader.h"

#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The folder is a string literal set by the build. A file that cannot be opened fails the
// expectation and yields no bytes, which ReadRtf then refuses with an exception.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(ZQ_TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Owns the document, so the blocks, lists and tables that the tests get from it are valid as long
// as this object lives.
struct Read {
    QTextDocument document;

    explicit Read(const QByteArray& bytes) { zq::ReadRtf(bytes, document); }

    QString Text() const { return document.toPlainText(); }

    // The format of the first character of the first place that shows text.
    QTextCharFormat FormatOf(const QString& text) const
    {
        // The search starts at the top and ignores case, so a test has to pick words whose first
        // occurrence is the place it means.
        const QTextCursor found = document.find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor cursor(found);
        // A cursor reports the format of the character before it, so it has to stand one past the
        // start: for a match at 5 it goes to 6 and describes character 5.
        cursor.setPosition(found.selectionStart() + 1);
        return cursor.charFormat();
    }

    QTextBlock BlockOf(const QString& text) const { return document.find(text).block(); }
};

TEST(RtfReader, WordProcessorDocumentKeepsTextFormatsAndListMarkers)
{
    const Read read(Fixture("word_processor.rtf"));
    const QStringList lines = read.Text().split(u'\n');
    // The lines below index up to 4, so a shorter text must stop the test here.
    ASSERT_GE(lines.size(), 5) << read.Text().toStdString();
    EXPECT_EQ(lines[0], "Shopping list");
    EXPECT_EQ(lines[1], "Buy bold and italic and underlined plain and gone things, red text and marked text.");
    EXPECT_EQ(lines[2], QString::fromUtf8("\u2022\tApples"));
    EXPECT_EQ(lines[3], QString::fromUtf8("\u2022\tPears"));
    EXPECT_EQ(lines[4], QString::fromUtf8("Caf\u00e9 \u0151 \u20ac the link"));
    EXPECT_FALSE(read.Text().contains("HYPERLINK")) << "field codes are not text";
    EXPECT_FALSE(read.Text().contains("Someone")) << "the information group is not text";
    EXPECT_FALSE(read.Text().contains("504b03")) << "optional destinations are not text";

    const QTextCharFormat heading = read.FormatOf("Shopping");
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 16.0);
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList{"Arial"});
    EXPECT_EQ(heading.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(read.BlockOf("Shopping").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    EXPECT_EQ(read.FormatOf("bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(read.FormatOf("Buy").fontWeight(), QFont::Normal);
    EXPECT_DOUBLE_EQ(read.FormatOf("Buy").fontPointSize(), 11.0);
    EXPECT_TRUE(read.FormatOf("italic").fontItalic());
    EXPECT_TRUE(read.FormatOf("underlined").fontUnderline());
    EXPECT_FALSE(read.FormatOf("plain").fontUnderline());
    EXPECT_TRUE(read.FormatOf("gone").fontStrikeOut());
    EXPECT_EQ(read.FormatOf("red text").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(read.FormatOf("marked").background().color(), QColor(255, 255, 0));
    EXPECT_FALSE(read.FormatOf("things").hasProperty(QTextFormat::ForegroundBrush)) << "colour 0 is automatic";

    // The marker hangs in the indent, and its tab reaches the text's edge at 720 twips.
    const QTextBlockFormat item = read.BlockOf("Apples").blockFormat();
    // A pixel is 15 twips at 96 dots per inch, so 720 twips are 48 pixels. The first line starts
    // at 48 - 24 = 24, and the tab 24 further on lands at 48, where the other lines begin.
    EXPECT_DOUBLE_EQ(item.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(item.textIndent(), -24.0);
    ASSERT_EQ(item.tabPositions().size(), 1);
    EXPECT_DOUBLE_EQ(item.tabPositions()[0].position, 24.0);
    EXPECT_EQ(read.BlockOf("Apples").textList(), nullptr) << "the marker is already in the text";

    EXPECT_EQ(read.BlockOf("Caf").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(read.FormatOf("Caf").fontFamilies().toStringList(), QStringList{"Courier New"});
    EXPECT_TRUE(read.FormatOf("the link").fontUnderline());
}

TEST(RtfReader, ConverterDocumentKeepsParagraphsQuotesAndFields)
{
    const Read read(Fixture("converter.rtf"));
    const QStringList lines = read.Text().split(u'\n');
    ASSERT_GE(lines.size(), 7) << read.Text().toStdString();
    EXPECT_EQ(lines[0], "Introduction");
    EXPECT_EQ(lines[1], QString::fromUtf8(
        "This paragraph has emphasis, strong text and code. It quotes \u201ctwice\u201d and ends with a dash \u2014."));
    EXPECT_EQ(lines[2], QString::fromUtf8("\u2022\tFirst point"));
    EXPECT_EQ(lines[3], QString::fromUtf8("\u2022\tSecond point"));
    EXPECT_EQ(lines[4], "A link: here.");
    EXPECT_EQ(lines[5], "Centred");  // a line break inside the paragraph
    EXPECT_EQ(lines[6], "second line");
    // The plain text shows a line break and a paragraph end alike as a newline; comparing the
    // blocks proves that both lines belong to one paragraph.
    EXPECT_EQ(read.BlockOf("Centred"), read.BlockOf("second line"));

    EXPECT_EQ(read.FormatOf("Introduction").fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(read.FormatOf("Introduction").fontPointSize(), 18.0);
    EXPECT_EQ(read.FormatOf("This").fontWeight(), QFont::Normal) << "a group's bold ends with the group";
    EXPECT_DOUBLE_EQ(read.FormatOf("This").fontPointSize(), 12.0) << "12 points unless told";
    EXPECT_EQ(read.FormatOf("code").fontFamilies().toStringList(), QStringList{"Courier"});
    // The hint lets Qt choose another fixed-width font where the named one is not installed.
    EXPECT_EQ(read.FormatOf("code").fontStyleHint(), QFont::TypeWriter);
    EXPECT_EQ(read.FormatOf("This").fontFamilies().toStringList(), QStringList{"Helvetica"});
    EXPECT_DOUBLE_EQ(read.BlockOf("Introduction").blockFormat().bottomMargin(), 12.0);
    EXPECT_EQ(read.BlockOf("Centred").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(read.Text().contains("converter")) << "the generator group is skipped";
}

// With \slmult1 the value is a multiple of 240, a single line: 360 / 240 gives 150 percent.
// Otherwise it is in twips, a positive value being the least height (240 / 15 = 16 pixels) and a
// negative one the exact height (300 / 15 = 20 pixels). \pard returns to single spacing.
TEST(RtfReader, LineSpacing)
{
    const struct {
        const char* words;
        int type;
        double height;
    } cases[] = {
        {"", QTextBlockFormat::SingleHeight, 0},
        {"\\sl360\\slmult1", QTextBlockFormat::ProportionalHeight, 150},
        {"\\sl240\\slmult0", QTextBlockFormat::MinimumHeight, 16},
        {"\\sl-300", QTextBlockFormat::FixedHeight, 20},
        {"\\sl360\\slmult1\\pard", QTextBlockFormat::SingleHeight, 0},
    };
    for (const auto& c : cases) {
        // The blank before x ends the last control word and is not part of the text.
        const Read read(QByteArray("{\\rtf1") + c.words + " x\\par}");
        const QTextBlockFormat block = read.BlockOf("x").blockFormat();
        EXPECT_EQ(block.lineHeightType(), c.type) << c.words;
        EXPECT_DOUBLE_EQ(block.lineHeight(), c.height) << c.words;
    }
}

TEST(RtfReader, ListParagraphsWithoutMarkerTextAreNumberedByTheirList)
{
    // \ls2 does not name a list directly: the override table leads from 2 to list id 7, whose
    // first level is decimal and whose second, chosen by \ilvl1, is a bullet.
    const Read read(
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}{\\listlevel\\levelnfc23}\\listid7}}"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\ls2}}"
        "\\pard\\ls2 one\\par\\pard\\ls2 two\\par\\pard\\ls2\\ilvl1 inner\\par\\pard after\\par}");
    const QTextList* numbers = read.BlockOf("one").textList();
    ASSERT_NE(numbers, nullptr);
    // Each paragraph starts with its own \pard, yet both must join one QTextList, or "two" would
    // be numbered 1 again.
    EXPECT_EQ(numbers, read.BlockOf("two").textList());
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(numbers->itemText(read.BlockOf("two")), "2.");
    const QTextList* bullets = read.BlockOf("inner").textList();
    ASSERT_NE(bullets, nullptr);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    // RTF counts levels from 0 and Qt counts indents from 1, so \ilvl1 becomes indent 2.
    EXPECT_EQ(bullets->format().indent(), 2);
    EXPECT_EQ(read.BlockOf("after").textList(), nullptr);
}

// A byte is decoded by the character set of the current font if that names one, otherwise by the
// document's code page, with Windows-1252 as the default. So \'c0 is a Cyrillic letter in the font
// with \fcharset204 and U+00C0 in the other.
TEST(RtfReader, CodePagesAndUnicodeEscapes)
{
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"Windows-1252 by default", "{\\rtf1 caf\\'e9 \\'80\\'96\\'9f}", QString::fromUtf8("caf\u00e9 \u20ac\u2013\u0178")},
        {"raw high bytes", "{\\rtf1\\ansi na\xefve}", QString::fromUtf8("na\u00efve")},
        {"document code page", "{\\rtf1\\ansi\\ansicpg1250 \\'f5\\'8a}", QString::fromUtf8("\u0151\u0160")},
        {"font character set", "{\\rtf1\\ansi{\\fonttbl{\\f0 A;}{\\f1\\fcharset204 B;}}\\f1 \\'c0\\f0 \\'c0}",
            QString::fromUtf8("\u0410\u00c0")},
        {"double-byte code page", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}", QString::fromUtf8("\u3042")},
        {"unicode with one fallback byte", "{\\rtf1 \\u1055?\\u1088?x}", QString::fromUtf8("\u041f\u0440x")},
        {"fallback of two", "{\\rtf1\\uc2 \\u8364\\'80\\'80x\\uc0 \\u8364 y}", QString::fromUtf8("\u20acx\u20acy")},
        {"fallback in a group", "{\\rtf1{\\uc3 \\u233 ab}cd}", QString::fromUtf8("\u00e9cd")},
        {"negative unit", "{\\rtf1 \\u-4064 ?}", QString(QChar(0xF020))},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("\U0001F600")},
        {"escaped symbols", "{\\rtf1 a\\{b\\}c\\\\d\\_f\\-g}", QString::fromUtf8("a{b}c\\d\u2011fg")},
        {"symbol font bullet", "{\\rtf1{\\fonttbl{\\f3\\fcharset2 Symbol;}}\\f3 \\'b7\\u61623?}", QString::fromUtf8("\u2022\u2022")},
        {"control word names end at 32 letters",
            "{\\rtf1 a\\abcdefghijklmnopqrstuvwxyzabcdefghijkl b}", "ab"},
    };
    for (const auto& c : cases) {
        const Read read(c.rtf);
        EXPECT_EQ(read.Text(), c.text) << c.name << ": " << read.Text().toStdString();
    }
    // Looked up by position because toPlainText turns a non-breaking space into an ordinary one.
    EXPECT_EQ(Read("{\\rtf1 a\\~b}").document.characterAt(1), QChar(0x00A0)) << "non-breaking space";
}

TEST(RtfReader, TableRowsBecomeTableCells)
{
    const Read read(
        "{\\rtf1 Before\\par"
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl Name\\cell Value\\cell\\row"
        "\\trowd\\cellx1500\\cellx4500\\pard\\intbl {\\b one}\\cell 1\\par 2\\cell\\row"
        "\\pard After\\par}");
    QTextCursor cursor = read.document.find("Name");
    const QTextTable* table = cursor.currentTable();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 2);
    ASSERT_EQ(table->columns(), 2);
    const auto cellText = [&](int row, int column) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        // Selects from the first to the last position in the cell. Paragraphs inside a selection
        // are parted by U+2029, which is shown here as '|', so the \par in the last cell gives
        // "1|2".
        cell.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cell.selectedText().replace(QChar::ParagraphSeparator, u'|');
    };
    EXPECT_EQ(cellText(0, 0), "Name");
    EXPECT_EQ(cellText(0, 1), "Value");
    EXPECT_EQ(cellText(1, 0), "one");
    EXPECT_EQ(cellText(1, 1), "1|2");
    EXPECT_EQ(read.FormatOf("one").fontWeight(), QFont::Bold);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // \cellx gives the right edge of a cell, not its width: 1500 / 15 = 100 pixels, then (4500 -
    // 1500) / 15 = 200.
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 100.0);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 200.0);
    EXPECT_EQ(read.document.find("Before").currentTable(), nullptr);
    EXPECT_EQ(read.document.find("After").currentTable(), nullptr);
}

// With no \trowd the column count has to come from the cells themselves. The longest row sets it
// to 3, and the row with one cell still belongs to the same table.
TEST(RtfReader, TableWithoutRowDefinitionStillSeparatesCells)
{
    const Read read("{\\rtf1\\intbl a\\cell b\\cell c\\cell\\row\\intbl d\\cell\\row}");
    const QTextTable* table = read.document.find("a").currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3);
    EXPECT_EQ(read.document.find("d").currentTable(), table);
}

TEST(RtfReader, BytesThatAreNotRichTextAreRefusedAndLeaveTheDocumentAlone)
{
    // The signature must stand at the very first byte: a leading blank or a byte order mark is
    // refused, as is a signature cut short.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("plain text"), QByteArray(" {\\rtf1 x}"),
             QByteArray("{\\rt"), QByteArray("\xef\xbb\xbf{\\rtf1 x}")}) {
        QTextDocument document;
        document.setPlainText("kept");
        EXPECT_THROW(zq::ReadRtf(bytes, document), zq::RtfFormatError) << bytes.toStdString();
        // The check has to come before the document is cleared, or the old text would be lost with
        // the exception.
        EXPECT_EQ(document.toPlainText(), "kept");
    }
}

// A broken \' escape loses just its two signs, and what follows is read as text, so \'zzb gives
// "zzb". An unknown destination is dropped if marked with \*, otherwise its text is kept. \cell
// outside a table becomes a tab.
TEST(RtfReader, BrokenDocumentsGiveWhatCanBeRead)
{
    // In the binary case \bin5 skips the five bytes }{}{} without reading them as braces; the b
    // after them still belongs to the picture, and the next brace closes it, which leaves "ac". A
    // length beyond the end of the data simply reaches the end.
    const struct {
        const char* name;
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"cut off inside a group", "{\\rtf1 one\\par {\\b two", "one\ntwo"},
        {"cut off in a control word", "{\\rtf1 one\\pa", "one"},
        {"cut off in an escape", "{\\rtf1 one\\'4", "one4"},
        {"trailing backslash", "{\\rtf1 one\\", "one"},
        {"broken escape", "{\\rtf1 a\\'zzb}", "azzb"},
        {"text after the closing brace", "{\\rtf1 in}out", "in"},
        {"extra closing braces", "{\\rtf1 in}}}", "in"},
        {"unknown words and destinations", "{\\rtf1 a\\foo12 b{\\*\\bar c}{\\baz d}}", "abd"},
        {"binary data", "{\\rtf1 a{\\pict\\bin5 }{}{}b}c}", "ac"},
        {"binary data longer than the file", "{\\rtf1 a\\bin99999999999 xyz", "a"},
        {"huge parameters", "{\\rtf1\\fs99999999999\\li-99999999999\\fi-2147483648\\ansicpg-5\\uc99999\\ls99999999999\\ilvl99 a\\u99999999 b}",
            "a"},
        {"table words outside a table", "{\\rtf1 a\\row b\\cell c}", "ab\tc"},
        {"list paragraph ended twice", "{\\rtf1\\ls1 a\\cell b}", "a\tb"},
        {"unbalanced font table", "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Broken\\par x", ""},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        ASSERT_NO_THROW(zq::ReadRtf(c.rtf, document)) << c.name;
        EXPECT_EQ(document.toPlainText(), c.text) << c.name << ": " << document.toPlainText().toStdString();
    }
}

TEST(RtfReader, DeepNestingReadsInBoundedDepth)
{
    // A reader that called itself for each group could run out of stack at 100000 levels. The
    // blank after \b ends the control word, so "start" and "deep" touch, while the one before
    // "end" is text.
    QByteArray deep = "{\\rtf1 start";
    deep += QByteArray(100000, '{');
    deep += "\\b deep";
    deep += QByteArray(100000, '}');
    deep += " end}";
    const Read read(deep);
    EXPECT_EQ(read.Text(), "startdeep end");
    EXPECT_EQ(read.FormatOf("deep").fontWeight(), QFont::Bold);

    // The same depth with no closing brace at all, so the end of the data has to close the groups.
    const Read unclosed("{\\rtf1 x" + QByteArray(100000, '{'));
    EXPECT_EQ(unclosed.Text(), "x");
}

TEST(RtfReader, ManyTableCellsStayBounded)
{
    // Makes 400 rows of 100 cells, 40000 in all, which is more than the table may hold on either
    // limit below.
    QByteArray rtf = "{\\rtf1\\trowd";
    for (int i = 0; i < 100; ++i)
        rtf += "\\cellx" + QByteArray::number((i + 1) * 100);
    for (int row = 0; row < 400; ++row) {
        rtf += "\\intbl";
        for (int i = 0; i < 100; ++i)
            rtf += " c\\cell";
        rtf += "\\row";
    }
    rtf += "\\pard end}";
    const Read read(rtf);
    const QTextTable* table = read.document.find("c").currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_LE(table->columns(), 63);
    // With 63 columns this allows at most 317 rows, since 317 * 63 = 19971. Cells that find no
    // place of their own must still leave their text in the document, as the count below demands.
    EXPECT_LE(table->rows() * table->columns(), 20000);
    EXPECT_EQ(read.Text().count(u'c'), 40000) << "every cell's text is kept";
    EXPECT_TRUE(read.Text().endsWith("end"));
}

TEST(RtfReader, ReadingReplacesTheDocumentAndCannotBeUndone)
{
    QTextDocument document;
    document.setPlainText("old");
    zq::ReadRtf("{\\rtf1 new}", document);
    EXPECT_EQ(document.toPlainText(), "new");
    // An undo step left over from the reading would let the user go back to the old text or to a
    // half-built document.
    EXPECT_FALSE(document.isUndoAvailable());
}

TEST(RtfReader, ShippedHelpDocumentReadsWithItsHeadingsAndLists)
{
    QFile file(QStringLiteral(ZQ_DATA_DIR "/ZQ_EDIT.RTF"));
    // Opens the help text from the program's data folder, so an edit to that document can make
    // this test fail.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const Read read(file.readAll());
    for (const char* heading : {"The playfield", "Placing bricks with the mouse", "Fill and Empty",
             "Moving between levels", "Changing a name", "The File menu", "Where the editor finds its files"}) {
        const QTextCharFormat format = read.FormatOf(heading);
        EXPECT_EQ(format.fontWeight(), QFont::Bold) << heading;
        // Headings are told from body text by size as well as weight, measured against a phrase
        // from an ordinary paragraph. FormatOf takes the first match, so a heading's words must
        // not occur earlier in the body.
        EXPECT_GT(format.fontPointSize(), read.FormatOf("Only the 14 inner columns").fontPointSize()) << heading;
    }
    EXPECT_TRUE(read.Text().contains(QString::fromUtf8("\u2022\tno key: coloured bricks")));
    EXPECT_NE(read.document.find("Shift + left button").currentTable(), nullptr);
    EXPECT_TRUE(read.Text().contains("ZQ_EDIT.RTF"));
}

} // namespace
