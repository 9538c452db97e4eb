// The windows that write a number onto a card and read it back.
#pragma once

#include "core/tdm.h"
#include "members/cards/ic_reader.h"
#include "members/cards/mifare_reader.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

// What both writing windows show.
class CardWritingWindow : public FormDialog {
protected:
    CardWritingWindow(const QString& name, const QString& caption, QWidget* parent);

    virtual void Write(const QString& number, bool new_card) = 0;
    virtual QString Read() = 0;
};

class TIC_read_write_frm : public CardWritingWindow {
public:
    TIC_read_write_frm(IcReader& reader, QWidget* parent);

private:
    void Write(const QString& number, bool new_card) override;
    QString Read() override { return reader_.ReadNumber(); }

    IcReader& reader_;
};

class TM1_read_write_frm : public CardWritingWindow {
public:
    TM1_read_write_frm(Tdm& dm, MifareLink link, QWidget* parent);

private:
    void Write(const QString& number, bool new_card) override;
    QString Read() override;

    Tdm& dm_;
    const MifareLink link_;
};

}  // namespace mensaro
