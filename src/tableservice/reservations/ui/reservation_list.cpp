/*
 * Lists the reservations and starts what can be done with one. Making, changing and viewing open
 * the editor, while an arrival is handed to the `arrive` callback, so this window needs to know
 * nothing about opening tables. The radio group decides what is queried, and the search text
 * filters the grid.
 */
#include "tableservice/reservations/ui/reservation_list.h"

#include "tableservice/reservations/ui/reservation_editor.h"

namespace mensaro {
namespace {

constexpr int kPhoneNumberWidth = 120;

// In the order of the labels given to the radio group, whose index is compared with these.
enum Shown { kAll, kPending };

Columns ReservationColumns() {
    return {TextColumn("xingming", "客户姓名"), TextColumn("dianhua", "联系电话"),
            TextColumn("shouji", "手机"),       TextColumn("zy_mingcheng", "预订台位"),
            TimeColumn("ydriqi", "预抵日期"),   TimeColumn("qxriqi", "取消日期"),
            TextColumn("ydzt", "预订状态"),     TextColumn("beizhu", "备注")};
}

}  // namespace

Tkhyd_frm::Tkhyd_frm(Tdm& dm, std::function<void(int, QWidget*)> arrive, QWidget* parent)
    : ListWindow(dm, "khyd_frm", "客户预订", ReservationColumns(), parent) {
    using Mode = Tkhydtw_frm::Mode;
    // Lapsed reservations can be in the list, so the state is tested when the command runs.
    MakePrimary(AddRowCommand("抵达", "check", [this, arrive](const Row& reservation) {
        if (!IsPending(reservation)) throw Refusal("该预订已经失效,请选择预订中的 预订单进行操作");
        arrive(reservation.Id(), this);
    }));
    AddCommand("新增", "add", [this, &dm] { Tkhydtw_frm(dm, 0, Mode::Edit, this).ShowModal(); });
    AddRowCommand("修改", "edit", [this, &dm](const Row& reservation) {
        if (!IsPending(reservation)) throw Refusal("只有有效的预订可以修改");
        Tkhydtw_frm(dm, reservation.Id(), Mode::Edit, this).ShowModal();
    });
    // Viewing has no such test: a reservation that is no longer pending can still be looked at.
    SetDefaultCommand(AddRowCommand("查看", "list", [this, &dm](const Row& reservation) {
        Tkhydtw_frm(dm, reservation.Id(), Mode::View, this).ShowModal();
    }));

    auto* shown = Bar().AddField({}, new RadioGroup("shown", {"全部预定", "有效预定"}));
    // Set before Changed is connected, so the starting choice cannot call Reload before ShowRows
    // has its loader.
    shown->SetIndex(kPending);
    Connect(shown, &RadioGroup::Changed, this, [this] { Reload(); });
    QLineEdit* search = AddSearch("预订查询条件（电话或者手机号码）：", "查询");
    search->setMinimumWidth(kPhoneNumberWidth);
    Add(
        NewLabel("鼠标双击某条数据，即可查看该条客户的预订信息\n"
                 "台位图片在到达“预抵时间”的时候，改变成预订的图片样式。"
                 "然后想提前改变图片，可以讲预抵时间向前设置一段时间。",
                 "hint"));
    ShowRows([=, this, &dm] {
        Grid().QuickFilter(search->text());
        return ListReservations(dm, shown->Index() == kPending);
    });
}

}  // namespace mensaro
