/*
 * Shows one member's values, photo and card state without letting them be changed; the labels also
 * decide which columns appear.
 */
#include "members/accounts/ui/member_detail.h"

#include "members/accounts/ui/member_fields.h"
#include "members/accounts/ui/photo_panel.h"

namespace mensaro {

Thy_detail_frm::Thy_detail_frm(Tdm& dm, int id, QWidget* parent)
    : Window("hy_detail_frm", "会员明细", parent) {
    const Row labels{{"cardno", "会员卡号"},  {"mingcheng", "客户姓名"}, {"bkriqi", "办卡日期"},
                     {"cardkind", "卡类型"},  {"jifen", "会员积分"},     {"ye", "可用余额"},
                     {"dianhua", "电话"},     {"dizhi", "地址"},         {"area", "描述"},
                     {"buyfirst", "会员生日"}};
    const Row member = GetMember(dm, id);
    auto* form = new Form;
    form->setMinimumWidth(340);
    for (const QString& column : labels.Names())
        form->AddValue(column, labels.Text(column) + "：")->setWordWrap(true);
    // Values find their fields by column name, so the fields have to be added first. It also turns
    // the dates and the balance into texts.
    ShowMemberValues(*form, member);
    Add(SideBySide({{form, 1}, new MemberPhotoPanel(LoadMemberPhoto(dm, id), MemberPhotoPanel::Use::View)}));
    Add(Named("state", NewLabel(IsCardSuspended(member) ? "该会员卡已经暂停使用" : "", "alert")));
    MakePrimary(AddButton("关闭", [this] { reject(); }))->setFocus();
}

}  // namespace mensaro
