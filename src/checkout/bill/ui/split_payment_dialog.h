// The dialog that pays one bill in several kinds of money.
#pragma once

#include "checkout/bill/pending_payment.h"
#include "platform/ui/form_dialog.h"

namespace mensaro {

class Tlhjz_frm : public FormDialog {
public:
    Tlhjz_frm(Tdm& dm, const Checkout& checkout, QWidget* parent);

    PendingPayment Payment() const { return PendingPayment::Split(checkout_, Entered(Reading::Checked)); }

private:
    // `funds` is what the member has of this kind, for the kinds that are the member's.
    NumberEdit* AddKind(const QString& name, const QString& text, std::optional<double> funds = {});
    // A field that only goes with that amount.
    template <class Field>
    Field* AddDetail(NumberEdit* amount, const QString& label, Field* field);
    void Tick(QCheckBox* box, NumberEdit* amount, std::optional<double> funds);
    // As shown, a text that is no number counts as 0; checked, it is refused.
    enum class Reading { AsShown, Checked };
    Tender Entered(Reading reading = Reading::AsShown) const;
    double Change() const { return checkout_.sheet.Change(Entered().Total()); }

    const Checkout& checkout_;
    Form& form_;
    QMultiHash<NumberEdit*, QWidget*> details_;
};

}  // namespace mensaro
