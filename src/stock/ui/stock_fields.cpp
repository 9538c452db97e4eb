/*
 * Builds the small input controls of the stock windows, mostly by setting up stock Qt widgets;
 * ChosenEdit also keeps the id behind the name it shows.
 */
#include "stock/ui/stock_fields.h"

#include <QBoxLayout>

#include "core/lookups.h"
#include "platform/ui/look.h"

namespace mensaro {

ChosenEdit::ChosenEdit(const QString& name, const QString& button_text,
                       std::function<std::optional<Row>()> choose)
    : edit_(Named(name, new QLineEdit)), button_(NewButton(button_text, {}, [this, choose] {
          // Cancelling leaves the earlier choice in place.
          if (const std::optional<Row> row = choose()) Set(row->Id(), row->Text("mingcheng"));
      })) {
    edit_->setReadOnly(true);
    edit_->setFocusPolicy(Qt::NoFocus);
    edit_->setMinimumWidth(100);
    // The layout makes the edit and the button children of this widget, which then deletes them.
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins({});
    line->addWidget(edit_, 1);
    line->addWidget(button_);
}

void ChosenEdit::Set(int id, const QString& text) {
    id_ = id;
    edit_->setText(text);
}

NumberEdit* NewUnsignedEdit(const QString& name, const QString& initial, const NumberShape& shape) {
    auto* edit = new NumberEdit(name, shape);
    edit->setText(initial);
    return edit;
}

ChoiceBox* NewUnitBox(const QStringList& units) {
    auto* box = new ChoiceBox("danwei", units);
    box->setEditable(true);
    // A typed unit stays in the edit line without joining the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    // The default completer would turn a new unit into an existing one that starts alike.
    box->setCompleter(nullptr);
    box->lineEdit()->setMaxLength(kNameLength);
    // Otherwise the first unit would be preselected.
    box->setCurrentIndex(-1);
    return box;
}

ChoiceBox* NewWarehouseFilter(Tdm& dm, const QString& name, const QString& all_text) {
    auto* box = new ChoiceBox(name);
    box->SetItems(QList<TCKClass>{{0, all_text}} + WarehouseChoices(dm));
    return box;
}

// Both calls are needed: with Qt::NoFocus even a writable field can't be reached by click or Tab.
void MakeEditable(QLineEdit* pinyin) {
    pinyin->setReadOnly(false);
    pinyin->setFocusPolicy(Qt::StrongFocus);
}

QWidget* PaddedPage(QWidget* content) {
    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(content);
    return page;
}

}  // namespace mensaro
