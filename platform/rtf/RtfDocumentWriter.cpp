/*
 * Builds a QTextDocument from front to back out of text runs, list markers and the ends of
 * paragraphs, cells and rows. Text gathers in pendingText_ while its format stays the same.
 * BeginParagraph opens a paragraph at its first text or, failing that, at its end: it picks the
 * place in or outside a table and inserts the waiting markers. Ending a paragraph or cell flushes
 * the text, then applies the layout. Once the cell budget is spent, table content continues as
 * tabbed text. Finish comes last, for a paragraph left without an end.
 */
#include "platform/rtf/RtfDocumentWriter.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <algorithm>

#include "platform/rtf/RtfLimits.h"

namespace zq::rtf {

namespace {

// The cell budget keeps a hostile file from building millions of empty cells with a few bytes each.
constexpr long long kMaxTableCells = 20000;

} // namespace

RtfDocumentWriter::RtfDocumentWriter(QTextDocument& document)
{
    document.clear();
    cursor_ = QTextCursor(&document);
    // cursor_ is replaced whenever a cell is entered, so a second cursor keeps the edit block
    // until the destructor ends it.
    editBlock_ = QTextCursor(&document);
    // Inside one edit block the cursor does not lay out the block after every insertion, which would
    // make a long paragraph with many format changes quadratic.
    editBlock_.beginEditBlock();
}

RtfDocumentWriter::~RtfDocumentWriter()
{
    editBlock_.endEditBlock();
}

void RtfDocumentWriter::AppendText(const QString& text, const QTextCharFormat& format, bool inTable)
{
    if (text.isEmpty())
        return;
    // Opening comes first: it may move cursor_ into a cell, and it inserts the markers that
    // precede this text.
    BeginParagraph(inTable);
    if (format != pendingFormat_)
        FlushText();
    pendingFormat_ = format;
    pendingText_ += text;
}

void RtfDocumentWriter::AppendListMarker(const QString& text, const QTextCharFormat& format)
{
    if (text.isEmpty())
        return;
    if (paragraphOpen_) {
        // A marker after the paragraph's text began: keep it where it stands.
        FlushText();
        cursor_.insertText(text, format);
    } else if (!pendingMarkers_.empty() && pendingMarkers_.back().second == format) {
        pendingMarkers_.back().first += text;
    } else {
        pendingMarkers_.emplace_back(text, format);
    }
    // Tells LayOutParagraph that the paragraph brings its own marker, so it joins no automatic
    // list.
    paragraphHasMarker_ = true;
}

void RtfDocumentWriter::BeginParagraph(bool inTable)
{
    if (paragraphOpen_)
        return;
    paragraphOpen_ = true;
    if (inTable && !tablesAsText_)
        PlaceInTable();
    else if (table_)
        CloseTable();
    for (const auto& [text, format] : pendingMarkers_)
        cursor_.insertText(text, format);
    pendingMarkers_.clear();
}

void RtfDocumentWriter::PlaceInTable()
{
    if (!table_) {
        OpenTable();
        if (!table_)
            return;
    }
    // EndRow only sets this flag; the row is added once content follows, so a table's last row
    // leaves no empty one behind it.
    if (rowEnded_) {
        const int columns = std::max(table_->columns(), TableColumnsWanted());
        if (cellsUsed_ + columns > kMaxTableCells) {
            tablesAsText_ = true;
            CloseTable();
            return;
        }
        table_->appendRows(1);
        cellsUsed_ += table_->columns();
        ++row_;
        column_ = 0;
        rowEnded_ = false;
        cursorInCell_ = false;
    }
    if (cursorInCell_)
        return;
    // A row with more cells than the table widens it, which costs one cell per row: a third cell
    // in a table of 4 rows and 2 columns adds 4 to cellsUsed_.
    if (column_ >= table_->columns() && table_->columns() < kMaxRowCells
        && cellsUsed_ + table_->rows() <= kMaxTableCells) {
        cellsUsed_ += table_->rows();
        table_->appendColumns(1);
    }
    if (column_ < table_->columns()) {
        cursor_ = table_->cellAt(row_, column_).firstCursorPosition();
    } else {
        // More cells than a row may have: the rest share the last cell, a tab apart.
        cursor_ = table_->cellAt(row_, table_->columns() - 1).lastCursorPosition();
        cursor_.insertText(QStringLiteral("\t"));
    }
    cursorInCell_ = true;
}

int RtfDocumentWriter::TableColumnsWanted() const
{
    return std::clamp(static_cast<int>(rowCells_.size()), 1, kMaxRowCells);
}

void RtfDocumentWriter::OpenTable()
{
    const int columns = TableColumnsWanted();
    if (cellsUsed_ + columns > kMaxTableCells) {
        tablesAsText_ = true;
        return;
    }
    QTextTableFormat format;
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellSpacing(0);
    format.setCellPadding(3);
    // Right edges become widths by difference: edges 1000, 3000 and 2500 give 1000, 2000 and 0
    // twips, since left never moves back. With no edges, or more than kMaxRowCells, the counts
    // differ and no widths are set.
    if (static_cast<int>(rowCells_.size()) == columns) {
        QList<QTextLength> widths;
        int left = 0;
        for (int edge : rowCells_) {
            widths.append(QTextLength(QTextLength::FixedLength, std::max(edge - left, 0) / kTwipsPerPixel));
            left = std::max(edge, left);
        }
        format.setColumnWidthConstraints(widths);
    }
    table_ = cursor_.insertTable(1, columns, format);
    cellsUsed_ += columns;
    row_ = 0;
    column_ = 0;
    rowEnded_ = false;
    cursorInCell_ = true;
    cursor_ = table_->cellAt(0, 0).firstCursorPosition();
}

void RtfDocumentWriter::CloseTable()
{
    // Tables are only ever built at the end, so the document's end is the block after the table.
    cursor_.movePosition(QTextCursor::End);
    table_ = nullptr;
}

void RtfDocumentWriter::FlushText()
{
    if (pendingText_.isEmpty())
        return;
    cursor_.insertText(pendingText_, pendingFormat_);
    pendingText_.clear();
}

void RtfDocumentWriter::LayOutParagraph(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat)
{
    FlushText();
    QTextBlockFormat block = paragraph.block;
    const bool numbered = paragraph.listStyle && !paragraphHasMarker_;
    if (numbered) {
        // The list's own indentation replaces the paragraph's.
        block.setLeftMargin(0);
        block.setTextIndent(0);
    }
    cursor_.setBlockFormat(block);
    cursor_.setBlockCharFormat(markFormat);
    if (numbered) {
        const int level = std::clamp(paragraph.listLevel, 0, kMaxListLevels - 1);
        // One list per override and level, so a paragraph that returns to a level continues its
        // list. The lookup gives null for a new key or a list since deleted.
        const qint64 key = qint64(paragraph.listOverride) * kMaxListLevels + level;
        if (QTextList* list = lists_.value(key)) {
            list->add(cursor_.block());
        } else {
            QTextListFormat format;
            format.setStyle(*paragraph.listStyle);
            format.setIndent(level + 1);
            lists_.insert(key, QPointer<QTextList>(cursor_.createList(format)));
        }
    }
    paragraphHasMarker_ = false;
}

void RtfDocumentWriter::EndParagraph(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat)
{
    BeginParagraph(paragraph.inTable);
    LayOutParagraph(paragraph, markFormat);
    // cursorInCell_ stays as it is, so a further paragraph of the same cell follows in that cell.
    cursor_.insertBlock(QTextBlockFormat(), markFormat);
    paragraphOpen_ = false;
}

void RtfDocumentWriter::EndCell(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat)
{
    // An empty cell has opened no paragraph yet; doing so here still gives it its place in the
    // row.
    BeginParagraph(true);
    LayOutParagraph(paragraph, markFormat);
    if (table_) {
        ++column_;
        cursorInCell_ = false;
    } else {
        cursor_.insertText(QStringLiteral("\t"), markFormat);
    }
    paragraphOpen_ = false;
}

void RtfDocumentWriter::EndRow()
{
    FlushText();
    if (table_) {
        rowEnded_ = true;
        paragraphOpen_ = false;
    } else if (tablesAsText_ && cursor_.block().length() > 1) {
        // A block's length counts its separator, so only a line that holds something is ended
        // here.
        cursor_.insertBlock(QTextBlockFormat(), pendingFormat_);
        paragraphOpen_ = false;
    }
}

void RtfDocumentWriter::DefineRowCells(const std::vector<int>& rightEdges)
{
    rowCells_ = rightEdges;
}

void RtfDocumentWriter::Finish(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat)
{
    // Unlike EndParagraph, this inserts no new block, so the last paragraph gains no empty one
    // after it.
    if (paragraphOpen_ || !pendingMarkers_.empty()) {
        BeginParagraph(paragraph.inTable);
        LayOutParagraph(paragraph, markFormat);
    }
}

} // namespace zq::rtf
