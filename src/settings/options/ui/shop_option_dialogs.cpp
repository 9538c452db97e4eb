#include "settings/options/ui/shop_option_dialogs.h"

#include "core/setting_rows.h"
#include "platform/text/strings.h"
#include "platform/ui/data_grid.h"
#include "settings/options/protected_operations.h"
#include "settings/options/shop_options.h"

namespace mensaro {
namespace {

constexpr int kHoursInADay = 24;

ChoiceBox* NewHourBox(const QString& name, const QString& minutes_and_seconds, int hour) {
    auto* box = new ChoiceBox(name);
    for (int listed = 0; listed < kHoursInADay; ++listed)
        box->addItem(ZeroPad(listed, 2) + minutes_and_seconds);
    box->setCurrentIndex((hour + kHoursInADay) % kHoursInADay);
    return box;
}

}  // namespace

Tcanduan_frm::Tcanduan_frm(Tdm& dm, QWidget* parent) : FormDialog("canduan_frm", "餐段设置", parent) {
    const QStringList names = {"早餐段", "午餐段", "晚餐段", "夜宵"};
    // A period is stored with the hour after its end, and shown with its last second.
    QList<ChoiceBox*> boxes;
    for (int period = 0; period < TTimeBetween::kPeriodCount; ++period) {
        const QString number = QString::number(period + 1);
        ChoiceBox* begin = NewHourBox("begin" + number, ":00:00", dm.TimeBetween.Bounds[2 * period]);
        ChoiceBox* end = NewHourBox("end" + number, ":59:59", dm.TimeBetween.Bounds[2 * period + 1] - 1);
        Fields().Add(names[period] + "：", SideBySide({{begin, 1}, NewLabel("至"), {end, 1}}));
        boxes << begin << end;
    }
    Fields().AddHint("餐段是根据开单时间所在的区间计算的");
    OnAccept([&dm, boxes] {
        TTimeBetween periods;
        for (qsizetype i = 0; i < boxes.size(); i += 2) {
            periods.Bounds[i] = boxes[i]->currentIndex();
            periods.Bounds[i + 1] = boxes[i + 1]->currentIndex() + 1;
        }
        SaveMealPeriods(dm, periods);
    });
}

TportName_frm::TportName_frm(Tdm& dm, QWidget* parent) : Window("portName_frm", "营业端端口号", parent) {
    QLineEdit* name = NewEdit("mingcheng");
    auto* grid = new DataGrid("grid", {TextColumn("mingcheng", "营业端名称")});
    const auto reload = [&dm, grid] { grid->SetRows(ListTerminalNames(dm)); };
    const auto add = [&dm, name, reload] {
        AddTerminalName(dm, name->text());
        reload();
    };
    const auto remove = [this, &dm, grid, reload] {
        if (!Confirm(this, "如果该端口号有尚未交接的金额，删除之后，该金额就无法交接。是否删除？\r\n"))
            return;
        if (const std::optional<Row> row = grid->Current()) DeleteTerminalName(dm, row->Id());
        reload();
    };
    Add(SideBySide({NewLabel("端口名称："),
                    {name, 1},
                    NewButton("增加", "add", add),
                    NewButton("删除", "delete", remove)}));
    Add(grid, 1);
    resize(480, 400);
    reload();
}

Tmg_data_frm::Tmg_data_frm(Tdm& dm, QWidget* parent) : FormDialog("mg_data_frm", "敏感操作设置密码", parent) {
    if (!dm.LoginUser.IsAdmin()) throw Refusal("只有系统默认的管理员可以进入，您没有操作该功能的权限");
    const ProtectedOperations stored = ProtectedOperations::Load(dm.db);

    Form& form = Fields();
    auto* password = form.Add("敏感密码：", new PasswordEdit("password"));
    if (stored.has_password) password->ShowPlaceholder();
    form.AddWide({}, NewLabel("影响范围", "section"));
    form.AddCheck(protection::kReverseCheckout, "反结账功能");
    QCheckBox* discount = form.AddCheck(protection::kBillDiscount, "结账时优惠");
    // Whole yuan: a point and what follows it cannot make 12.345 into 12,345.
    auto* amount = new NumberEdit("free_amount", NumberShape::Money().WithDecimals(0));
    amount->SetNumber(stored.free_amount);
    QWidget* limit = form.Add({}, SideBySide({NewLabel("最大免密码优惠金额"), amount, NewLabel("元")}));
    limit->setEnabled(false);
    connect(discount, &QCheckBox::toggled, limit, &QWidget::setEnabled);
    form.AddCheck(protection::kOnAccount, "挂账离店");
    form.AddCheck(protection::kFreeOfCharge, "免费结账");
    form.AddCheck(protection::kCouponChange, "修改代金券余额");
    form.Load(stored.asks);

    OnAccept([&dm, &form, password, amount] {
        const auto free_amount = static_cast<int>(amount->CheckedNumber());
        ProtectedOperations{.asks = form.Entered(), .free_amount = free_amount}.Save(dm.db,
                                                                                     password->NewPassword());
    });
}

}  // namespace mensaro
