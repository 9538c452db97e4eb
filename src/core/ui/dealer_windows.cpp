/*
 * Builds two windows whose texts come from ReadOEMInfo under the keys of dealer::. The first puts
 * two of them in text fields, the second shows a fixed list of them as values, with an optional
 * picture below.
 */
#include "core/ui/dealer_windows.h"

#include "core/dealer.h"

namespace mensaro {

TcompanyInfo_frm::TcompanyInfo_frm(Tdm& dm, QWidget* parent)
    : FormDialog("companyInfo_frm", "公司信息", parent) {
    Fields().AddText("dealer", "经销商：")->setText(ReadOEMInfo(dm, dealer::kName));
    Fields().AddText("phone", "电  话：")->setText(ReadOEMInfo(dm, dealer::kPhone));
    // The empty action means that confirming just closes the window and drops whatever was typed.
    OnAccept({});
}

TAboutCompFrm::TAboutCompFrm(Tdm& dm, QWidget* parent) : Window("AboutCompFrm", "关于", parent) {
    Add(Named("Soft", NewLabel(ReadOEMInfo(dm, dealer::kProgram), "heading")))->setAlignment(Qt::AlignCenter);
    auto* form = Add(new Form);
    form->setMinimumWidth(400);
    // Each key serves both as the caption and as the key to look up. Only the first pair names its
    // type; the others take the type deduced from it.
    for (const auto& [name, key] : {std::pair{"Name", dealer::kName},
                                    {"Addr", dealer::kAddress},
                                    {"Tel", dealer::kPhone},
                                    {"Man", dealer::kContact},
                                    {"QQ", dealer::kMessenger},
                                    {"Web", dealer::kWebsite},
                                    {"TBWeb", dealer::kWebShop}}) {
        form->AddValue(name, key)->setText(ReadOEMInfo(dm, key));
    }
    // A missing or unreadable file gives a null pixmap, and the window then has no picture row.
    if (const QPixmap picture(dm.Path("data/pic/ad2.png")); !picture.isNull())
        Add(Named("picture", new QLabel))->setPixmap(picture);
    MakePrimary(AddButton("确定", [this] { accept(); }));
}

}  // namespace mensaro
