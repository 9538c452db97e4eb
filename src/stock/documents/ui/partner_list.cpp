/*
 * Lists suppliers or customers, edits them in a dialog and lets other windows pick one.
 * PartnerList builds the shared grid and commands, and its two subclasses add exports and, for
 * suppliers, the payment windows. In pick mode an activated row accepts the window, after which
 * Picked reads the current row for the ChosenEdit that asked for it. The partner kind decides
 * columns, labels, required fields and which rights are asked for.
 */
#include "stock/documents/ui/partner_list.h"

#include "stock/documents/ui/payment_window.h"

namespace mensaro {
namespace {

// Suppliers show the two balances before phone and address, customers after them; the other
// columns keep their places.
Columns PartnerColumns(PartnerKind kind) {
    const Columns names = {TextColumn("zbianhao", "编号"),
                           TextColumn("mingcheng", PartnerNoun(kind) + "名称"), TextColumn("pinyin", "拼音"),
                           TextColumn("lianxiren", "联系人")};
    const Columns balances = {MoneyColumn("ysjine", "应收金额"), MoneyColumn("yfjine", "应付金额")};
    const Columns address = {TextColumn("dianhua", "电话"), TextColumn("dizhi", "地址")};
    return names + (kind == PartnerKind::Supplier ? balances + address : address + balances) +
           Columns{TextColumn("bz", "备注")};
}

// Taking an rvalue lets callers pass a temporary window, which lives until the choice has been
// returned as a row of its own.
std::optional<Row> Picked(PartnerList&& list) {
    return list.ShowModal() ? list.Grid().Current() : std::nullopt;
}

// A double click on an empty list gives up the choice, as nothing is there to pick.
class CancelOnEmptyList : public QObject {
public:
    // The list is the parent of this filter and deletes it. The filter sits on the viewport,
    // because that is the widget of a Qt item view that receives the mouse events.
    explicit CancelOnEmptyList(PartnerList& list) : QObject(&list), list_(list) {
        list.Grid().View()->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick && list_.Grid().IsEmpty()) list_.reject();
        // The event is only watched, so the view still handles it as usual.
        return false;
    }

private:
    PartnerList& list_;
};

}  // namespace

PartnerList::PartnerList(Tdm& dm, PartnerKind kind, ListUse use, const QString& name, const QString& caption,
                         QWidget* parent)
    : ListWindow(dm, name, caption, PartnerColumns(kind), parent) {
    const bool supplier = kind == PartnerKind::Supplier;
    // Used for both adding and changing; an empty row opens the dialog for a new partner.
    const auto edit = [this, &dm, supplier](const Row& partner) {
        supplier ? Tghs_cz_frm(dm, partner, this).ShowModal() : Tkh_cz_frm(dm, partner, this).ShowModal();
    };
    AddCommand("新增", "add", [edit] { edit({}); });
    AddRowCommand("修改", "edit", [&dm, supplier, edit](const Row& partner) {
        // The right is required before the dialog opens, and only for suppliers.
        if (supplier) dm.Require(Right::ModifySupplier);
        edit(partner);
    });
    AddRowCommand("删除", "delete", [this, &dm, supplier, kind](const Row& partner) {
        if (supplier) dm.Require(Right::DeleteSupplier);
        if (Confirm(this, kDeleteQuestion)) DeletePartner(dm, kind, partner.Id());
    });
    if (use == ListUse::Pick) {
        Grid().OnActivate([this] { accept(); });
        new CancelOnEmptyList(*this);
        Add(NewLabel("双击一行即可选定。", "hint"));
    }
    ShowRows([&dm, kind] { return ListPartners(dm, kind); });
}

Tghs_frm::Tghs_frm(Tdm& dm, ListUse use, QWidget* parent)
    : PartnerList(dm, PartnerKind::Supplier, use, "ghs_frm", "供货商信息", parent) {
    AddGridCommands([&dm] { dm.Require(Right::ExportSuppliers); });
    Menu()->addSeparator();
    // This lambda is used only inside the constructor, but the row command it adds runs later.
    // That command therefore copies the right and refers to dm and the document kind, which must
    // both outlive the window.
    const auto add_payment = [&](const DocumentKind& kind, Right right) {
        AddMenuRowCommand(kind.payments.name, [this, &dm, &kind, right](const Row& supplier) {
            dm.Require(right);
            // Goods are the kind kept in lots, so this flag chooses between the goods and the
            // material payment window.
            kind.ware.in_lots ? Tspjhhk_frm(dm, kind, supplier, this).ShowModal()
                              : Tycljhhk_frm(dm, kind, supplier, this).ShowModal();
        });
    };
    add_payment(MaterialPurchases().forth, Right::PayMaterialPurchases);
    add_payment(MaterialPurchases().back, Right::CollectMaterialReturns);
    add_payment(GoodsPurchases().forth, Right::PayGoodsPurchases);
    add_payment(GoodsPurchases().back, Right::CollectGoodsReturns);
}

Tkh_frm::Tkh_frm(Tdm& dm, ListUse use, QWidget* parent)
    : PartnerList(dm, PartnerKind::Customer, use, "kh_frm", "客户信息", parent) {
    Bar().AddButton("导出", "export", [this] { ExportGrid(Grid()); });
}

PartnerDialog::PartnerDialog(Tdm& dm, PartnerKind kind, const Row& partner, const QString& name,
                             const QString& caption, QWidget* parent)
    : FormDialog(name, caption, parent, 2) {
    Form& form = Fields();
    form.AddText("zbianhao", "自编号：");
    QLineEdit* partner_name = form.AddText("mingcheng", PartnerLabel(kind));
    // A customer may be saved without a name as far as this form is concerned.
    if (kind == PartnerKind::Supplier) form.Required(partner_name);
    form.AddPinyin("拼音：", partner_name);
    form.AddText("lianxiren", "联系人：");
    form.AddText("dianhua", "电话：");
    form.AddText("dizhi", "地址：");
    // What is owed either way, as documents and payments left it; nothing where nothing is typed.
    form.AddNumber("ysjine", "应收金额：", "0", NumberShape::SignedMoney())->SetEmptyMeans(0);
    form.AddNumber("yfjine", "应付金额：", "0", NumberShape::SignedMoney())->SetEmptyMeans(0);
    form.AddMemo("bz", "备注：");
    // Only the displayed copy is rounded, for example 12.3456 to 12.35; the row as it was read
    // still goes to SavePartner beside the entered values. A new partner has no balances, so those
    // fields are skipped.
    Row shown = partner;
    for (const char* balance : {"ysjine", "yfjine"}) {
        if (partner.Has(balance)) shown.Set(balance, RoundTo(partner.Number(balance)));
    }
    form.Load(shown);
    // The partner is captured by copy because the caller's row may be gone when the dialog is
    // accepted. Numbers are checked before the form is read.
    OnAccept([&dm, &form, kind, partner] {
        form.CheckNumbers();
        SavePartner(dm, kind, partner, form.Entered());
    });
}

QString PartnerLabel(PartnerKind kind) {
    return kind == PartnerKind::Supplier ? "供货商：" : "客  户：";
}

ChosenEdit* NewPartnerEdit(Tdm& dm, PartnerKind kind, QWidget* window, const QString& button_text) {
    auto* edit = new ChosenEdit("edtghs", button_text, [&dm, kind, window] {
        return kind == PartnerKind::Supplier ? Picked(Tghs_frm(dm, ListUse::Pick, window))
                                             : Picked(Tkh_frm(dm, ListUse::Pick, window));
    });
    edit->Button()->setObjectName("choose_partner");
    return edit;
}

ChosenEdit* AddPartnerFilter(Tdm& dm, PartnerKind kind, CommandBar& bar, const QString& button_text) {
    ChosenEdit* edit = bar.AddField(PartnerNoun(kind) + "：", NewPartnerEdit(dm, kind, &bar, button_text));
    edit->setMaximumWidth(220);
    // Id 0 with an empty text stands for no partner chosen.
    bar.AddButton("清除", {}, [edit] { edit->Set(0, {}); });
    return edit;
}

}  // namespace mensaro
