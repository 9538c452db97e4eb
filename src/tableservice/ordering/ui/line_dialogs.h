// The dialogs on one order line. Each stays open, with what was typed, when the change is refused.
#pragma once

#include "platform/ui/form_dialog.h"
#include "tableservice/ordering/line_changes.h"

namespace mensaro {

// The first field of a dialog on a line.
void AddDishName(Form& form, const Row& line, const QString& label = "项目：");

// A list of a dictionary's texts, none chosen, beside the button that edits the dictionary.
QWidget* WithDictionary(Tdm& dm, ChoiceBox* box, const QString& table, Command editor);

// Quantity, price and remark. Without a highest price only the quantity can be changed.
class Txg_xsc_frm : public FormDialog {
public:
    Txg_xsc_frm(Tdm& dm, const Row& line, std::optional<double> highest_price,
                std::function<void(const LineChange&)> change, QWidget* parent);
};

class Ttuicai_frm : public FormDialog {
public:
    Ttuicai_frm(Tdm& dm, const Row& line, std::function<void(int count, const QString& reason)> take_back,
                QWidget* parent);
};

class Tzengcai_frm : public FormDialog {
public:
    Tzengcai_frm(Tdm& dm, const Row& line, QWidget* parent);
};

// Who earns the line's commission, and how much for each portion.
class Tyg_xgtc_frm : public FormDialog {
public:
    Tyg_xgtc_frm(Tdm& dm, const Row& line, QWidget* parent);
};

}  // namespace mensaro
