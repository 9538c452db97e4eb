#include "stock/goods/ui/correction_dialog.h"

#include "core/ui/choices.h"
#include "stock/goods/stock_lots.h"

namespace mensaro {
namespace {

constexpr char kNoWarehouse[] = "请填写仓库信息仓库";
constexpr char kWrongQuantity[] = "请填写当前正确的库存数量";

}  // namespace

CorrectionDialog::CorrectionDialog(Tdm& dm, Kind kind, const QString& name, const QString& caption, int sp_id,
                                   int ck_id, QWidget* parent)
    : FormDialog(name, caption, parent), dm_(dm), kind_(kind), sp_id_(sp_id) {
    AddWarehouses(ck_id);
    Fields().AddValue("mingcheng", "商品名称：");
    Fields().AddValue("danwei", "商品单位：");
    Fields().AddValue("book", "库存数量：");
    AddQuantities();
    OnAccept([this] { Save(); });
    Load();
    if (warehouse_->CurrentId() == 0) OnShown([] { throw Refusal(kNoWarehouse); });
}

void CorrectionDialog::AddWarehouses(int ck_id) {
    Form& form = Fields();
    warehouse_ = FillWarehouseCombo(dm_, new ChoiceBox("ck_id"));
    if (ck_id != 0) {
        warehouse_->SelectId(ck_id);
    } else {
        warehouse_->ChooseFirstIfNone();
    }
    Connect(warehouse_, &QComboBox::currentIndexChanged, this, [this] { Load(); });
    if (kind_ != Kind::Transfer) {
        form.Add("仓库名称：", SideBySide({NewLabel("请选择正确的仓库=>", "alert"), {warehouse_, 1}}));
        return;
    }
    form.Add("调出仓库名称：", warehouse_);
    target_ = form.Add("调入仓库名称：", FillWarehouseCombo(dm_, new ChoiceBox("to_ck_id")));
}

void CorrectionDialog::AddQuantities() {
    Form& form = Fields();
    if (kind_ == Kind::Gain) {
        cost_ = form.AddNumber("jinjia", "成本价：");  // a lot's cost, with two decimals
    } else {
        price_group_ = form.Add("成本价：", new ChoiceBox("jinjia"));
        Connect(price_group_, &QComboBox::activated, this, [this] { ShowBookQuantity(); });
    }
    if (kind_ == Kind::Transfer) {
        form.AddValue("available", "当前库存数量：");
        quantity_ = form.AddNumber("shuliang", "调拨数量：", "0", NumberShape::Quantity().Positive());
        return;
    }
    quantity_ = form.AddNumber("shuliang", "当前库存数量：", "0", NumberShape::Quantity());
    form.AddValue("difference", kind_ == Kind::Gain ? "库存盘盈数量：" : "库存盘损数量：");
    Connect(quantity_, &QLineEdit::textEdited, this, [this] { ShowDifference(); });
}

void CorrectionDialog::Load() {
    const std::optional<Row> item = FindGoodsItem(dm_, sp_id_);
    const int ck_id = warehouse_->CurrentId();
    if (item) Fields().Load(item->Only({"mingcheng", "danwei"}));
    groups_.clear();
    if (item && kind_ == Kind::Gain) {
        groups_ << StockPriceGroup{item->Number("avgprice"), StockOnHand(dm_, sp_id_, ck_id)};
        cost_->SetNumber(cost_->Shape().Round(Group().jinjia));
    } else if (item) {
        groups_ = StockPriceGroups(dm_, sp_id_, ck_id);
        price_group_->clear();
        for (const StockPriceGroup& group : groups_) price_group_->addItem(FormatMoney(group.jinjia));
    }
    ShowBookQuantity();
}

void CorrectionDialog::ShowBookQuantity() {
    const double book = Group().shuliang;
    Fields().Load({{"book", book}, {"available", book}});
    if (kind_ == Kind::Transfer) return;
    quantity_->SetNumber(quantity_->Shape().Round(book));
    ShowDifference();
}

void CorrectionDialog::ShowDifference() {
    Fields().Load({{"difference", kind_ == Kind::Gain ? Count().Gain() : Count().Loss()}});
}

StockPriceGroup CorrectionDialog::Group() const {
    return groups_.value(price_group_ ? price_group_->currentIndex() : 0);
}

// A count or a cost that is not typed right is refused: read as 0, it would write off the whole group.
void CorrectionDialog::Save() {
    const int ck_id = warehouse_->CurrentId();
    if (target_) CheckTransferRoute(ck_id, target_->CurrentId());
    if (ck_id == 0) throw Refusal(kNoWarehouse);
    if (groups_.isEmpty())
        return ShowMessage(this, target_ ? "请按照正确的调拨规则进行" : "请按照商品盘点规则进行盘点");
    const double counted = quantity_->CheckedNumber(kWrongQuantity);
    const StockPlace place{sp_id_, ck_id, cost_ ? cost_->CheckedNumber() : Group().jinjia};
    const StockCount count{Group().shuliang, counted};
    switch (kind_) {
        case Kind::Gain:
            return RecordStockGain(dm_, place, count);
        case Kind::Loss:
            return RecordStockLoss(dm_, place, count);
        case Kind::Transfer:
            return TransferStock(dm_, place, target_->CurrentId(), counted);
    }
}

}  // namespace mensaro
