/*
 * Each dish that is picked is written to the bill at once by WriteLine, which also records the
 * line's id and price in ydanjia_. That map marks a line as part of the current visit: ReloadVisit
 * filters the bill by it, and TakeBackVisit deletes by it. Commands on an existing line go through
 * OnLine, which checks the right, runs the action and rereads the grid. Visit has to run first,
 * since it sets the bill id that the other methods write to and read from.
 */
#include "tableservice/ordering/ui/ordering_window.h"

#include <QScreen>

#include "core/ui/choices.h"
#include "tableservice/bills/bill_lines.h"
#include "tableservice/bills/ui/line_panel.h"
#include "tableservice/ordering/ui/dish_dialogs.h"
#include "tableservice/ordering/ui/keypads.h"
#include "tableservice/ordering/ui/line_dialogs.h"

namespace mensaro {
namespace {

constexpr int kVisitWidth = 284;

Columns VisitColumns() {
    // A held dish and a remark must be seen before the ticket goes out.
    const auto described = [](const Row& line) -> Value {
        const QString held = line.Text("zt") == line_state::kHold ? "[等叫]" : "";
        const QString remark = line.Text("bz").isEmpty() ? QString() : "(" + line.Text("bz") + ")";
        // A held dish 鱼 with the remark 少辣 reads "[等叫]鱼(少辣)"; without either it is just the name.
        return held + line.Text("sp_mingcheng") + remark;
    };
    return {TextColumn("sp_mingcheng", "名称").Footer("合计：").Computed(described),
            NumberColumn("shuliang", "数量").Sum(), MoneyColumn("jine", "金额").Sum()};
}

Tchushi_frm::Ask WhatToAsk(const IniFile& ini, const Row& dish) {
    // A nonzero chushiSp drops the chef question for dishes that have sfjkc set. With chushi on,
    // such a dish gives chef = false at chushiSp = 1 and true at 0.
    const bool cooked_only = ini.ReadInt("sjsz", "chushiSp") != 0;
    return {.chef = ini.ReadBool("sjsz", "chushi") && !(cooked_only && dish.Flag("sfjkc")),
            .quantity_and_price = ini.ReadBool("DianCai", "DianCaiXiuGai")};
}

}  // namespace

Txzxf_frm::Txzxf_frm(Tdm& dm, KitchenQueue& kitchen, Action on_lines_changed, QWidget* parent)
    : Window("xzxf_frm", "新增消费", parent),
      dm_(dm),
      kitchen_(kitchen),
      on_lines_changed_(std::move(on_lines_changed)),
      cbbck_(new ChoiceBox("cbbck")),
      heading_(Named("table", NewLabel({}, "heading"))),
      visit_(new DataGrid("visit", VisitColumns())) {
    const auto write = [this](const Row& dish, const NewOrderLine& line) { WriteLine(dish, line); };
    // Either picker gets the same box and callback, so WarehouseId and WriteLine read the
    // warehouse in the same way in both modes.
    picker_ = dm.ScreenCMP ? NewTouchPicker(dm, cbbck_, write) : NewDeskPicker(dm, cbbck_, write);
    Add(SideBySide({NewVisitPanel(), {picker_, 1}}), 1);
    // Qt reports the main Enter key as Key_Return and the one on the number pad as Key_Enter, so
    // both are bound.
    OnKey(Qt::CTRL | Qt::Key_Return, [this] { accept(); });
    OnKey(Qt::CTRL | Qt::Key_Enter, [this] { accept(); });
    // Three quarters of the free screen, but never below 1010 x 660: 1920 x 1040 gives 1440 x 780,
    // while 1280 x 720 would give 960 x 540 and so stays at 1010 x 660.
    resize(QSize(1010, 660).expandedTo(screen()->availableSize() * 0.75));
}

QWidget* Txzxf_frm::NewVisitPanel() {
    const auto set_state = [this](const char* state) {
        return OnLine(Right::LineState,
                      [this, state](const Row& line) { SetLineState(dm_, kitchen_, line.Id(), state); });
    };
    const Action modify = OnLine(Right::ModifyLine, [this](const Row& line) { Modify(line); });
    auto* commands = new LinePanel(visit_);
    commands->AddButton("即起", "", set_state(line_state::kCookNow));
    commands->AddButton("等叫", "", set_state(line_state::kHold));
    commands->AddButton("修改", "", modify);
    commands->AddButton("删除", "", OnLine(Right::None, [this](const Row& line) { Delete(line); }));
    auto* menu = new QMenu(this);
    AddAction(menu, "设置成即起", set_state(line_state::kCookNow));
    AddAction(menu, "设置成等叫", set_state(line_state::kHold));
    visit_->SetPopup(menu);
    visit_->OnActivate(modify);

    // Clears the whole visit, not just the current line; the line only has to exist for OnLine to
    // run the action.
    QPushButton* clear =
        NewButton("清空", "delete", OnLine(Right::None, [this](const Row&) { TakeBackVisit(); }));
    QPushButton* confirm = MakeLargePrimary(NewButton("确定", "check", [this] { accept(); }));
    confirm->setToolTip("Ctrl+Enter");
    SetRole(clear, "touch");
    QWidget* panel = Stacked({heading_, {visit_, 1}, commands, SideBySide({{clear, 1}, {confirm, 2}})});
    panel->setFixedWidth(kVisitWidth);
    return panel;
}

int Txzxf_frm::WarehouseId() {
    return FillWarehouseCombo(dm_, cbbck_)->ChooseFirstIfNone()->CurrentId();
}

void Txzxf_frm::Visit(const TZYClass& table) {
    // The call also fills cbbck_ and settles on a warehouse. It must come before
    // BuildDishCategoryPanel, as the touch picker lists dishes for the box's current id.
    if (WarehouseId() == 0) throw Refusal("请先添加仓库信息");
    bill_id_ = table.zdh;
    // The window is reused, so the last visit's ids must go; otherwise cancelling here would
    // delete lines that were confirmed earlier.
    ydanjia_.clear();
    ShowTable(table);
    visit_->SetRows({});
    picker_->BuildDishCategoryPanel();

    // Taking back and flushing are guarded separately, so a line that could not be taken back
    // still reaches Flush.
    if (!ShowModal()) Guarded(parentWidget(), [this] { TakeBackVisit(); });
    Guarded(parentWidget(), [this] { kitchen_.Flush(); });
    dm_.BroadcastRefresh();
}

Action Txzxf_frm::OnLine(Right right, std::function<void(const Row&)> action) {
    return [this, right, action] {
        dm_.Require(right);
        const std::optional<Row> line = visit_->Current();
        if (!line) return;
        Guarded(this, [&] { action(*line); });
        // Reloads after a failed action too, because TakeBackVisit may have deleted some lines
        // before it throws.
        ReloadVisit();
        picker_->RefreshDishList();
    };
}

// `line` is a copy that gets completed here: the picker supplies the dish and perhaps quantity and
// remark, this method the bill and the warehouse, and the dialog may then change it before it is
// written.
void Txzxf_frm::WriteLine(const Row& dish, NewOrderLine line) {
    line.xs_id = bill_id_;
    line.ck_id = cbbck_->CurrentId();
    if (line.ck_id == 0) throw Refusal("请添加仓库信息");
    if (const Tchushi_frm::Ask ask = WhatToAsk(dm_.ini, dish); ask.chef || ask.quantity_and_price) {
        CheckOrderable(dm_, line);  // nobody should pick a chef for a dish that is sold out
        Tchushi_frm(dm_, dish, line, ask, this).ShowModal();
    }
    const Row written = OrderDish(dm_, kitchen_, line);
    // Takes the price from the row that was written, not from the request. Modify hands this price
    // to its dialog even after the line's own price has changed.
    ydanjia_[written.Id()] = written.Number("danjia");
    visit_->Append(written);
    ShowTable();
    on_lines_changed_();
}

void Txzxf_frm::Modify(const Row& line) {
    const auto change = [&](const LineChange& to) { ModifyOrderLine(dm_, kitchen_, line.Id(), to); };
    // The grid only shows lines that WriteLine or ReloadVisit put there, and both keep to ids in
    // ydanjia_, so the lookup finds an existing entry.
    Txg_xsc_frm(dm_, line, ydanjia_[line.Id()], change, this).ShowModal();
}

void Txzxf_frm::Delete(const Row& line) {
    const QString dish = "项目：" + line.Text("sp_mingcheng");
    // A line still found in the queue has not gone to the kitchen, so a plain question will do.
    const QString question = kitchen_.Find(line.Id())
                                 ? "是否删除 " + dish
                                 : dish + " 已经发到厨房，请确认厨房未做，确保可以退菜，再删除";
    if (Confirm(this, question + "\n")) DeleteOrderLine(dm_, kitchen_, line.Id());
}

// A line that cannot be taken back stays on the bill, and so goes to the kitchen.
void Txzxf_frm::TakeBackVisit() {
    QStringList failures;
    for (const int line_id : ydanjia_.keys()) {
        // Caught for each line, so one refusal does not stop the others from being taken back.
        try {
            DeleteOrderLine(dm_, kitchen_, line_id);
        } catch (const Error& error) {
            failures << error.Text();
        }
    }
    failures.removeDuplicates();
    if (!failures.isEmpty()) throw Error("有菜品未能撤销，仍在账单上\n" + failures.join('\n'));
}

void Txzxf_frm::ReloadVisit() {
    Rows lines = LinesOfBill(dm_, bill_id_);
    // The bill may also hold lines from earlier visits; these are left out.
    lines.removeIf([this](const Row& line) { return !ydanjia_.contains(line.Id()); });
    visit_->SetRows(lines);
    ShowTable();
    on_lines_changed_();
}

void Txzxf_frm::ShowTable() {
    // Looks the table up by bill, not by table id, so the heading follows the bill when it moves.
    // If no table has the bill, the old heading stays.
    if (const std::optional<TZYClass> table = FindTableOfBill(dm_, bill_id_)) ShowTable(*table);
}

void Txzxf_frm::ShowTable(const TZYClass& table) {
    heading_->setText("台位：" + table.zbianhao + "  " + table.mingcheng);
}

}  // namespace mensaro
