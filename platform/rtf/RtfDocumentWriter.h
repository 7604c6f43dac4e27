#pragma once
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextListFormat>
#include <optional>
#include <vector>

class QTextDocument;
class QTextList;
class QTextTable;

namespace zq::rtf {

// A paragraph as the writer lays it out.
struct ParagraphLayout {
    QTextBlockFormat block;
    bool inTable = false;
    // A list paragraph without a marker of its own is numbered by the document.
    std::optional<QTextListFormat::Style> listStyle;
    int listOverride = 0;
    int listLevel = 0;
};

// Builds the document from the reader's events, always at its end: text runs, paragraphs, list markers,
// table cells and rows. Table rows become a QTextTable; past a fixed number of cells the rest of a
// table is written as tab-separated lines, so that memory stays bounded.
class RtfDocumentWriter {
public:
    explicit RtfDocumentWriter(QTextDocument& document);
    ~RtfDocumentWriter();
    RtfDocumentWriter(const RtfDocumentWriter&) = delete;
    RtfDocumentWriter& operator=(const RtfDocumentWriter&) = delete;

    void AppendText(const QString& text, const QTextCharFormat& format, bool inTable);
    // The bullet or number of the paragraph; written at its start, before its first text.
    void AppendListMarker(const QString& text, const QTextCharFormat& format);
    void EndParagraph(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat);
    void EndCell(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat);
    void EndRow();
    // The right edges of the cells of the row being defined (\cellx), in twips.
    void DefineRowCells(const std::vector<int>& rightEdges);
    // Lays out the last paragraph when the text does not end with a paragraph mark.
    void Finish(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat);

private:
    void BeginParagraph(bool inTable);
    void PlaceInTable();
    void OpenTable();
    void CloseTable();
    void FlushText();
    void LayOutParagraph(const ParagraphLayout& paragraph, const QTextCharFormat& markFormat);
    int TableColumnsWanted() const;

    QTextCursor cursor_;
    QTextCursor editBlock_;

    QString pendingText_;
    QTextCharFormat pendingFormat_;
    std::vector<std::pair<QString, QTextCharFormat>> pendingMarkers_;
    bool paragraphOpen_ = false;
    bool paragraphHasMarker_ = false;

    // By \ls and level. Qt deletes a list when its last block leaves it, so the pointers are guarded.
    QHash<qint64, QPointer<QTextList>> lists_;

    std::vector<int> rowCells_;
    QTextTable* table_ = nullptr;
    int row_ = 0;
    int column_ = 0;           // the cell the next content goes into
    bool rowEnded_ = false;
    bool cursorInCell_ = false;
    bool tablesAsText_ = false;  // the cell budget is spent
    long long cellsUsed_ = 0;
};

} // namespace zq::rtf
