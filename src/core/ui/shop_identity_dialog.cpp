/*
 * Loads the shop's identity into a form and saves what was entered on OK. Cancelling is free once
 * a name exists; without one, reject asks whether to end the program.
 */
#include "core/ui/shop_identity_dialog.h"

#include "core/shop_identity.h"

namespace mensaro {

TCompany_frm::TCompany_frm(Tdm& dm, QWidget* parent)
    : FormDialog("Company_frm", "输入本软件单位的使用名称", parent), dm_(dm) {
    Add(NewLabel("公司信息", "heading"));
    Form& form = Fields();
    form.setMinimumWidth(440);
    name_ = form.Required(form.AddText("companyName", "公司名称："));
    form.AddText("dcbName", "点菜宝显示名称：")
        ->setToolTip("点菜宝显示名称。\n    是在点菜宝上显示的公司名称 不能超过10个汉字");
    form.AddText("addr", "联系地址：");
    form.AddText("cont", "    简述：");
    form.AddText("tel", "   电话：");
    form.Load(LoadShopIdentity(dm));
    OnAccept([&dm, &form] { SaveShopIdentity(dm, form.Entered()); });
}

void TCompany_frm::reject() {
    // Asks only if both the field and the name held in LoginUser are empty.
    if (name_->text().isEmpty() && dm_.LoginUser.companyName.isEmpty()) {
        quit_chosen_ = Confirm(this, "如果不填写公司名称，将会退出本系统，是否退出？\n");
        if (!quit_chosen_) return;
        // quit_chosen_ is already set, so even if this command fails the dialog closes and
        // QuitChosen reports the decision.
        Guarded(this, [this] { dm_.Run(Command::Terminate); });
    }
    FormDialog::reject();
}

}  // namespace mensaro
