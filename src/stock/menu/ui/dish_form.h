// The fields of a dish, as the dialogs of single dishes and of packages show them.
#pragma once

#include "core/tdm.h"
#include "platform/ui/form.h"
#include "stock/ui/stock_fields.h"

namespace mensaro {

class DishForm : public Form {
public:
    enum class Kind { Single, Package };

    // A row without a code gets the proposed one; fields that it lacks keep their defaults.
    DishForm(Tdm& dm, Kind kind, const Row& dish);

    // As columns of sp.
    Row Dish() const;
    // Keeps category, flags and commission for the next dish.
    void StartNext();
    void ForbidStock() { in_stock_->setEnabled(false); }
    NumberEdit* MemberPrice() const { return member_price_; }

private:
    void AddNames();
    void AddPrices(Kind kind);
    void AddFlags(Kind kind);
    void AddCommission();
    void LoadCommission(const Row& dish);
    void ShowCommission();
    Row Commission() const;
    void OnLeaving(QLineEdit* edit, Action check);

    Tdm& dm_;
    ChosenEdit* category_;
    QLineEdit* code_;
    ChoiceBox* unit_;
    NumberEdit* price_;
    NumberEdit* member_price_;
    QCheckBox* in_stock_ = nullptr;
    RadioGroup* commission_;
    RadioGroup* rate_on_;
    NumberEdit* fixed_amount_;
    NumberEdit* base_;
    QWidget* fixed_panel_;
    QWidget* base_panel_;
};

}  // namespace mensaro
