// Small controls that the windows of menu and stock share.
#pragma once

#include "core/tdm.h"
#include "platform/ui/fields.h"

namespace mensaro {

// Whether a list is opened to work on it, or for a double click to choose one of its rows.
enum class ListUse { Edit, Pick };

// The name of something that is chosen in another window, and the button that opens that window.
class ChosenEdit : public QWidget {
public:
    // `choose` returns a row with `id` and `mingcheng`, or nothing when the user cancels.
    ChosenEdit(const QString& name, const QString& button_text, std::function<std::optional<Row>()> choose);

    int Id() const { return id_; }  // 0 for none
    QString Text() const { return edit_->text(); }
    void Set(int id, const QString& text);
    QAbstractButton* Button() const { return button_; }

private:
    QLineEdit* edit_;
    QAbstractButton* button_;
    int id_ = 0;
};

// An edit for a number that is never negative: money unless told otherwise.
NumberEdit* NewUnsignedEdit(const QString& name, const QString& initial = "0",
                            const NumberShape& shape = NumberShape::Money());
// A list "danwei" of the units used so far, which takes a new one too.
ChoiceBox* NewUnitBox(const QStringList& units);
// The warehouses in use, after an entry with the id 0 for all of them.
ChoiceBox* NewWarehouseFilter(Tdm& dm, const QString& name, const QString& all_text);
// Lets the user correct a pinyin field, since a character may have several readings.
void MakeEditable(QLineEdit* pinyin);
// The content of a tab page, with a margin around it.
QWidget* PaddedPage(QWidget* content);

}  // namespace mensaro
