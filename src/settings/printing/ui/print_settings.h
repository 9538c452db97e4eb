// Which tickets and receipts are printed, where, and in how many copies.
#pragma once

#include "platform/ui/form_dialog.h"
#include "settings/options/ui/setting_bindings.h"
#include "settings/printing/ui/category_printer_table.h"

namespace mensaro {

class Thtdy_frm : public FormDialog {
public:
    Thtdy_frm(Tdm& dm, QWidget* parent);

private:
    QWidget* KitchenOptions();
    QWidget* WholeOrderOptions();
    QWidget* ReturnOptions();
    QWidget* ReceiptOptions();

    QCheckBox* Switch(const QString& text, bool Txtsz1::*member);
    QWidget* Printer(const QString& name, QString Txtsz1::*member);
    QWidget* Copies(const QString& name, int Txtsz1::*member);

    Tdm& dm_;
    SettingBindings settings_;
    const PrinterNames installed_;
    CategoryPrinterTable* categories_;
};

}  // namespace mensaro
