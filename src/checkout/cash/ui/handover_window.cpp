/*
 * Shows the shift that is about to end, lets the cashier divide the drawer's cash into the part
 * handed over and the part kept as reserve, and saves the result. The forms made by NewFigures are
 * gathered in figures_, and ShowShift fills them by name from shift_. Display, saving and printing
 * all use that one loaded shift. When saving fails, it is loaded afresh and shown again.
 */
#include "checkout/cash/ui/handover_window.h"

#include <QTabWidget>

#include "core/ui/choices.h"
#include "platform/report/ui/designer_window.h"
#include "platform/report/ui/preview_window.h"

namespace mensaro {
namespace {

constexpr int kWidth = 980;
constexpr int kRemarkLength = 200;

}  // namespace

Tjjb_frm::Tjjb_frm(Tdm& dm, QWidget* parent)
    : FormDialog("jjb_frm", "交接班", parent), dm_(dm), shift_(Shift::Load(dm)) {
    Form* previous = Add(NewFigures({{"last_time", "上次交班时间："},
                                     {"last_giver", "上次交班员工："},
                                     {"last_receiver", "上次接班员工："},
                                     {"scylzj", "上次预留资金："}},
                                    4));
    previous->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* pages = Add(Named("pages", new QTabWidget), 1);
    // Also creates entry_, handed_over_, reserve_ and deposits_hint_, which the end of the
    // constructor and ShowShift rely on.
    pages->addTab(NewAmountsPage(), "交班金额");
    pages->addTab(
        NewFigures({{"开单总数", "开单总数："}, {"已结账数", "已结账数："}, {"未结账数", "未结账数："}}),
        "开台信息");
    categories_ =
        new DataGrid("grid", {TextColumn("mingcheng", "商品分类名称").Footer("合计"),
                              NumberColumn("shuliang", "数量").Sum(), MoneyColumn("jine", "金额").Sum()});
    pages->addTab(categories_, "商品分类信息");
    AddButton(
        "打印设计", [this] { DesignReport(dm_, HandoverReport(dm_, shift_, Entry()), this); }, "design");
    OnAccept([this] { Save(); });
    setMinimumWidth(kWidth);

    // A login without an employee falls back on whoever took over last. Before the first handover
    // `previous` is empty and this gives 0.
    const int giver =
        dm.LoginUser.yg_id > 0 ? dm.LoginUser.yg_id : shift_.previous.Optional("jiebr_id").Int();
    // ShowShift loads no jiaobr_id, so this choice, or a later one by the user, survives a reload
    // of the shift.
    entry_->Load({{"jiaobr_id", giver}});
    ShowShift();
    handed_over_->setFocus();
}

// Each name is both the label's name and the key of its value in ShowShift. A form that is not
// added to figures_ would stay blank.
Form* Tjjb_frm::NewFigures(Captions captions, int columns) {
    auto* form = new Form(columns);
    for (const auto& [name, caption] : captions) form->AddValue(name, caption);
    figures_ << form;
    return form;
}

QWidget* Tjjb_frm::NewAmountsPage() {
    Form* other = NewFigures({{"hybksr", "会员办卡收入："},
                              {"hyczsr", "会员充值收入："},
                              {"qtsr", "其它收入："},
                              {"qtzc", "其它支出："},
                              {"twydsr", "预订台位收入："},
                              {"YuFJ", "台位预付金："},
                              {"jhth", "酒水退货收入："},
                              {"jh", "酒水进货支出："},
                              {"thhkz", "酒水退货收款收入："},
                              {"jhhkz", "酒水进货还款支出："},
                              {"yclth", "原材料退货收入："},
                              {"ycljh", "原材料进货支出："},
                              {"yclthhkz", "原材料退货收款收入："},
                              {"ycljhhkz", "原材料进货还款支出："}},
                             2);
    // Not one of the captions, because `sums` does not carry deposits_used; ShowShift writes the
    // whole sentence, or nothing when the amount is 0.
    deposits_hint_ = other->AddWide({}, Named("deposits_used", NewLabel({}, "hint")));
    Form* sales = NewFigures({{"xsxianjin", "现金结账金额："},
                              {"xsyinhangka", "银行卡结账金额："},
                              {"hycard", "会员卡结账金额："},
                              {"xsdaijinquan", "代金券结账金额："},
                              {"xsdaijinquanmz", "代金券面值："},
                              {"GuaZhang", "挂账欠款金额："},
                              {"MianDan", "免单金额："},
                              {"YouHui", "优惠金额："},
                              {"xs", "销售收入合计："}});
    Form* repaid = NewFigures({{"gzxianjin", "现金结账金额："},
                               {"gzyinhangka", "银行卡结账金额："},
                               {"gzhycard", "会员卡结账金额："},
                               {"gzdaijinquan", "代金券结账金额："},
                               {"gzdaijinquanmz", "代金券面值："},
                               {"gzMianDan", "免单金额："},
                               {"gzYouHui", "优惠金额："},
                               {"gzsum", "挂账还款收入合计："}});
    return Stacked({{SideBySide({{Titled("其它收支信息", other), 2},
                                 {Titled("销售收入信息", sales), 1},
                                 {Titled("挂账还款收入信息", repaid), 1}}),
                     1},
                    Titled("交班信息", NewEntryForm())});
}

QWidget* Tjjb_frm::NewEntryForm() {
    // Being in figures_ too, this form gets its time and cash total from ShowShift, whose row has
    // no names of the editable fields and so leaves them alone.
    entry_ = NewFigures({{"jbsj", "交班时间："}}, 2);
    SetRole(entry_->AddValue("zje", "现金总金额："), "figure");
    // An emptied one is 0, so that the other holds the whole drawer, as it shows.
    handed_over_ = entry_->AddNumber("jbjine", "交班金额：")->SetEmptyMeans(0);
    reserve_ = entry_->AddNumber("yljine", "预留金额：")->SetEmptyMeans(0);
    entry_->Required(entry_->Add("交班员工：", FillEmployeeCombo(dm_, new ChoiceBox("jiaobr_id"))));
    entry_->Required(entry_->Add("接班员工：", FillEmployeeCombo(dm_, new ChoiceBox("jiebr_id"))));
    entry_->AddText("bz", "备注：", kRemarkLength);
    entry_->AddCheck("print", "打印", true);
    // Each amount is worked out from the other. With 1200 in the drawer, typing 1000 as handed
    // over sets the reserve to 200; typing 1300 sets it to -100, which Entry refuses. SetNumber
    // does not fire textEdited, so the two do not chase each other.
    for (const auto& [typed, rest] : {std::pair(handed_over_, reserve_), std::pair(reserve_, handed_over_)}) {
        // shift_ is read at each keystroke, so a reloaded shift takes effect at once.
        Connect(typed, &QLineEdit::textEdited, this,
                [this, typed, rest] { rest->SetNumber(RoundTo(shift_.CashInDrawer() - typed->Number())); });
    }
    return entry_;
}

void Tjjb_frm::ShowShift() {
    // Optional, because `previous` has no columns before the till's first handover.
    Row shown = shift_.counts.With({{"jbsj", shift_.jbsj},
                                    {"last_time", shift_.Start()},
                                    {"last_giver", shift_.previous.Optional("jiaobanren")},
                                    {"last_receiver", shift_.previous.Optional("jiebanren")},
                                    {"scylzj", FormatMoney(shift_.Reserve())}});
    const Row& sums = shift_.totals.sums;
    for (const QString& name : sums.Names()) shown.Set(name, FormatMoney(sums.Number(name)));
    for (Form* form : figures_) form->Load(shown);

    const double used = shift_.totals.deposits_used;
    deposits_hint_->setText(
        used == 0 ? QString() : "预订台位收入已减去以前交过班、本班用于结账的预订押金 " + FormatMoney(used));
    categories_->SetRows(shift_.categories);
    // A reserve already typed is kept and the other amount follows: with 200 reserved, a drawer
    // that grows from 1200 to 1300 changes it from 1000 to 1100.
    handed_over_->SetNumber(RoundTo(shift_.CashInDrawer() - reserve_->Number()));
}

// Reads the amounts afresh on each call and throws a Refusal instead of returning a wrong split,
// so printing and the print design can be refused as well as saving.
HandoverEntry Tjjb_frm::Entry() const {
    const Row entered = entry_->Entered();
    // One of them is worked out from the other, and may thus show a sign that nobody typed.
    const auto read = [](const NumberEdit* edit, const QString& refusal) {
        // A blank field skips the check of its text and counts as the 0 set by SetEmptyMeans.
        return edit->IsBlank() ? edit->Number()
                               : CheckedNumber(edit->text(), NumberShape::SignedMoney(), refusal);
    };
    const double handed_over = read(handed_over_, "请输入正确的交班金额");
    const double reserve = read(reserve_, "请输入正确的预留金额");
    // Neither may go below 0, unless the drawer itself holds less than nothing.
    if (const double drawer = shift_.CashInDrawer(); drawer >= 0) {
        const QString cash = "钱箱中的现金 " + FormatMoney(drawer);
        if (reserve < 0) throw Refusal("预留金额不能小于0：交班金额大于" + cash);
        if (handed_over < 0) throw Refusal("交班金额不能小于0：预留金额大于" + cash);
    }
    return {entered.Optional("jiaobr_id").Int(), entered.Optional("jiebr_id").Int(), handed_over, reserve,
            entered.Text("bz")};
}

void Tjjb_frm::Save() {
    // Stands outside Guarded, so a refusal over the entry itself leaves Save without reloading the
    // shift.
    RequireHandoverStaff(Entry());
    if (!Guarded(this, [this] { SaveHandover(dm_, shift_, Entry()); })) {
        StayOpen();
        // The sums may no longer hold, as when a counted row was changed meanwhile. The next
        // attempt then starts from figures that the cashier has seen.
        shift_ = Shift::Load(dm_);
        return ShowShift();
    }
    // The shift is handed over, whatever the printer does.
    if (entry_->Entered().Flag("print"))
        Guarded(this, [this] { PreviewReport(dm_, HandoverReport(dm_, shift_, Entry()), this); });
}

}  // namespace mensaro
