/*
 * Edits a template as rich text and writes it back. The constructor loads the template into a
 * QTextEdit over a ReportDocument and builds the command bars and the list of placeholders. Paper
 * and copies live in their two fields, not in the document, so preview and saving both go through
 * Edited, which joins them with the page's HTML. The document's modified flag tells whether there
 * is something to save on closing, and the two fields set it as well.
 */
#include "platform/report/ui/designer_window.h"

#include <QFontComboBox>
#include <QListWidget>
#include <QScreen>
#include <QTextTable>

#include "platform/report/page_nesting.h"
#include "platform/report/report_document.h"
#include "platform/report/ui/pages.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

void ShareWidthEvenly(QTextTable& table) {
    QTextTableFormat format = table.format();
    // There is one constraint for each column, so this has to run again when a column is added;
    // with 4 columns each takes 25 percent.
    format.setColumnWidthConstraints(QList<QTextLength>(
        table.columns(), QTextLength(QTextLength::PercentageLength, 100.0 / table.columns())));
    table.setFormat(format);
}

}  // namespace

// The title reads report.name before report is moved, since the base class is built first. From
// then on report_ holds the data.
DesignerWindow::DesignerWindow(Environment& environment, Report report, QWidget* parent)
    : Window("designer", "打印设计 - " + report.name, parent),
      environment_(environment),
      report_(std::move(report)),
      page_(Named("page", new QTextEdit(this))) {  // owned at once, in case the template is refused
    // The editor takes no ownership in setDocument, so the document is made its child.
    page_->setDocument(new ReportDocument(environment_.Path(), page_));
    const ReportTemplate loaded = ReportTemplate::Load(environment_.TemplatePath(report_.name));
    // Creates paper_ and copies_, which the steps below set and FitPaper reads.
    AddFileCommands(*Add(new CommandBar));
    auto* formatting = Add(new CommandBar);
    AddTextCommands(*formatting);
    AddTableCommands(*formatting);

    auto* desk = Named("desk", new QFrame);
    auto* desk_layout = new QHBoxLayout(desk);
    desk_layout->addStretch();
    desk_layout->addWidget(page_, 100);
    desk_layout->addStretch();
    Add(SideBySide({{desk, 1}, {Titled("变量和字段（双击插入）", NewPlaceholderList(loaded)), 0}}), 1);

    paper_->setCurrentIndex(int(loaded.paper));
    copies_->setValue(loaded.copies);
    // Comes before setHtml, as a document's default style sheet does not reach HTML that is
    // already there.
    Pages::ApplyStyle(*page_->document(), loaded.paper);
    page_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    page_->setHtml(loaded.html);
    // Setting paper and copies above may have run their change handler, which marks the page as
    // modified; a template just loaded is not.
    page_->document()->setModified(false);
    page_->setFocus();
    FitPaper();
    // With 1024 by 768 available this gives 1016 by 708, with 1920 by 1080 it gives 1392 by 940.
    resize(screen()->availableSize().boundedTo({1400, 1000}) - QSize(8, 60));  // A4 needs the whole of 1024
}

void DesignerWindow::AddFileCommands(CommandBar& bar) {
    MakePrimary(bar.AddButton("保存", "save", [this] { Save(); }));
    bar.AddButton("预览", "print", [this] {
        // Works on the edits as they stand, without writing the file. Fill leaves program_folder
        // empty, so it is set next, or pictures from files would not show.
        Printout printout = Edited().Fill(report_, environment_.Now());
        printout.program_folder = environment_.Path();
        PreviewWindow(environment_, printout, this).ShowModal();
    });
    bar.AddButton("撤销", "undo", [this] { page_->undo(); });
    // The entries follow the order of Paper, since the index is cast to it.
    paper_ = bar.AddField("纸张：", new ChoiceBox("paper", {"A4", "A4 横向", "58 毫米卷纸", "80 毫米卷纸"}));
    // The header pattern in ReportTemplate::Load accepts 1 to 99 and no more.
    copies_ = bar.AddField("份数：", NewSpinBox("copies", 1, 99, 1));
    const auto changed = [this] {
        page_->document()->setModified();
        FitPaper();
    };
    Connect(paper_, &QComboBox::currentIndexChanged, this, changed);
    Connect(copies_, &QSpinBox::valueChanged, this, changed);
    bar.AddStretch();
    bar.AddButton("关闭", "close", [this] { reject(); });
    OnKey(QKeySequence::Save, [this] { Save(); });
}

void DesignerWindow::AddTextCommands(CommandBar& bar) {
    auto* family = bar.AddField("字体：", Named("family", new QFontComboBox));
    family->setMaximumWidth(170);
    // textActivated comes only from the user's choice, so the updates on cursor moves below change
    // no text.
    Connect(family, &QComboBox::textActivated, this, [this](const QString& name) {
        ChangeFont([&](QTextCharFormat& format) { format.setFontFamilies({name}); });
    });
    auto* size = bar.AddField(
        "字号：", new ChoiceBox("size", {"7", "8", "9", "10", "11", "12", "14", "16", "20", "24"}));
    Connect(size, &QComboBox::textActivated, this, [this](const QString& points) {
        ChangeFont([&](QTextCharFormat& format) { format.setFontPointSize(points.toInt()); });
    });
    Connect(page_, &QTextEdit::cursorPositionChanged, this, [=, this] {
        const QFont font = page_->currentFont().resolve(page_->document()->defaultFont());
        family->setCurrentFont(font);
        size->setCurrentText(QString::number(font.pointSize()));
    });
    bar.AddButton("加粗", {}, [this] {
        // The weight at the cursor decides for the whole selection, so mixed text ends up in one
        // weight.
        const bool bold = page_->fontWeight() >= QFont::Bold;
        ChangeFont(
            [&](QTextCharFormat& format) { format.setFontWeight(bold ? QFont::Normal : QFont::Bold); });
    });
    for (const auto& [text, alignment] :
         {std::pair("靠左", Qt::AlignLeft), std::pair("居中", Qt::AlignHCenter),
          std::pair("靠右", Qt::AlignRight)}) {
        bar.AddButton(text, {}, [this, alignment = alignment] {
            page_->setAlignment(alignment);
            page_->setFocus();
        });
    }
}

void DesignerWindow::AddTableCommands(CommandBar& bar) {
    QMenu* menu = bar.AddMenu("表格", "table");
    AddAction(menu, "插入表格", [this] {
        QTextTableFormat format;
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setBorderCollapse(true);
        format.setCellPadding(2);
        ShareWidthEvenly(*page_->textCursor().insertTable(2, 3, format));
    });
    const auto add = [&](const QString& text, std::function<void(QTextTable&, int, int)> change) {
        // The action runs after this function has returned, so it holds its own copy of the
        // change.
        AddAction(menu, text, [=, this] { ChangeTable(change); });
    };
    add("在下方插入行", [](QTextTable& table, int row, int) { table.insertRows(row + 1, 1); });
    add("在右侧插入列", [](QTextTable& table, int, int column) {
        table.insertColumns(column + 1, 1);
        ShareWidthEvenly(table);
    });
    add("删除行", [](QTextTable& table, int row, int) { table.removeRows(row, 1); });
    add("删除列", [](QTextTable& table, int, int column) { table.removeColumns(column, 1); });
    add("合并单元格", [this](QTextTable& table, int, int) { table.mergeCells(page_->textCursor()); });
    add("拆分单元格", [](QTextTable& table, int row, int column) { table.splitCell(row, column, 1, 1); });
    add("平分列宽", [](QTextTable& table, int, int) { ShareWidthEvenly(table); });
    bar.AddStretch();
}

QWidget* DesignerWindow::NewPlaceholderList(const ReportTemplate& loaded) {
    // Placeholder::Evaluate answers these three itself, before it looks at the variables.
    QStringList placeholders = {"[Date]", "[Time]", "[Line]"};
    for (const QString& name : report_.variables.Names()) placeholders << "[" + name + "]";
    for (const QString& dataset : report_.datasets.keys()) {
        const Row first = report_.datasets[dataset].value(0);
        for (const QString& field : first.Names()) placeholders << QString("[%1.\"%2\"]").arg(dataset, field);
    }
    placeholders << loaded.Placeholders();  // an empty dataset does not tell its fields
    placeholders.removeDuplicates();

    auto* list = Named("placeholders", new QListWidget);
    list->addItems(placeholders);
    list->setFixedWidth(205);
    Connect(list, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) {
        page_->insertPlainText(item->text());
        page_->setFocus();
    });
    return list;
}

void DesignerWindow::ChangeFont(const std::function<void(QTextCharFormat&)>& change) {
    QTextCharFormat format;
    change(format);
    // Merges only the property that was set, so the text keeps the rest of its format; without a
    // selection it applies to what is typed next.
    page_->mergeCurrentCharFormat(format);
    page_->setFocus();
}

void DesignerWindow::ChangeTable(const std::function<void(QTextTable&, int, int)>& change) {
    QTextTable* table = page_->textCursor().currentTable();
    if (!table) throw Refusal("请先把光标放到表格里");
    const QTextTableCell cell = table->cellAt(page_->textCursor());
    // Removing the last remaining row or column takes the whole table away, so the table is not
    // used after this.
    change(*table, cell.row(), cell.column());
}

void DesignerWindow::FitPaper() {
    constexpr int kPaddingAndScrollBar = 44;
    const int width = qRound(Pages::TextWidth(Paper(paper_->currentIndex())));
    page_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Wraps at the text width of the chosen paper, whatever the size of the window.
    page_->setLineWrapColumnOrWidth(width);
    page_->setMaximumWidth(width + kPaddingAndScrollBar);
}

// Headings turn into paragraphs by tag name alone: h2 becomes p and keeps its attributes, while
// hr, head and html have no digit and stay.
ReportTemplate DesignerWindow::Edited() const {
    // Every format is spelled out now; left as headings, lines would be centred again by the styles.
    const QString html = page_->toHtml().replace(QRegularExpression(R"(<(/?)h\d\b)"), "<\\1p");
    return {Paper(paper_->currentIndex()), copies_->value(), html};
}

void DesignerWindow::Save() {
    const ReportTemplate edited = Edited();
    // What the designer saves must load again.
    CheckNesting(edited.html, environment_.TemplatePath(report_.name));
    // Reached only when the check has passed, so a refusal leaves the old file and the modified
    // flag as they were.
    edited.Save(environment_.TemplatePath(report_.name));
    page_->document()->setModified(false);
}

void DesignerWindow::reject() {
    if (page_->document()->isModified() && Confirm(this, "模板已经修改，是否保存？")) {
        // When Guarded returns false the window stays open with the edits; declining the question
        // closes it without saving.
        if (!Guarded(this, [this] { Save(); })) return;
    }
    Window::reject();
}

void DesignReport(Environment& environment, const Report& report, QWidget* parent) {
    DesignerWindow(environment, report, parent).ShowModal();
}

}  // namespace mensaro
