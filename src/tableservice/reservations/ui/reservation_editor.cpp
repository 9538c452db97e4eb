/*
 * Edits one reservation: customer, times, tables and dishes. While the window is open its widgets
 * hold the working state: Draft gathers them into a Reservation, a picker changes that copy, and
 * ShowLists puts its lists back. Only Save writes to the database, after CheckReservation has
 * passed. The times can be changed only while no table is listed.
 */
#include "tableservice/reservations/ui/reservation_editor.h"

#include "tableservice/reservations/ui/reservation_grids.h"
#include "tableservice/reservations/ui/reservation_pickers.h"

namespace mensaro {
namespace {

constexpr int kHour = 3600;

// Arrival is in one hour and the cancelling in two, with the seconds dropped: at 14:25:40 the span
// is 15:25 to 16:25.
Reservation NewReservation(const QDateTime& now) {
    const QDateTime minute(now.date(), QTime(now.time().hour(), now.time().minute()));
    return {.span = {minute.addSecs(kHour), minute.addSecs(2 * kHour)}};
}

QWidget* NewListGroup(const QString& title, DataGrid* grid, const QString& note, QPushButton* add,
                      QPushButton* remove) {
    QLabel* hint = NewLabel(note, "hint");
    hint->setWordWrap(false);
    return Titled(title, SideBySide({{grid, 1}, Stacked({add, remove, hint, nullptr})}));
}

}  // namespace

// The pickers <name>_date and <name>_time.
class MomentEdit : public QWidget {
public:
    MomentEdit(const QString& name, const QDateTime& moment)
        : date_(NewDateEdit(name + "_date", moment.date())),
          time_(NewTimeEdit(name + "_time", moment.time())) {
        time_->setDisplayFormat("HH:mm");
        // Adding the pickers to this layout makes the widget their parent, which then deletes
        // them.
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins({});
        layout->addWidget(date_, 3);
        layout->addWidget(time_, 2);
    }

    QDateTime Moment() const { return {date_->date(), time_->time()}; }

private:
    QDateEdit* const date_;
    QTimeEdit* const time_;
};

Tkhydtw_frm::Tkhydtw_frm(Tdm& dm, int reservation_id, Mode mode, QWidget* parent)
    : FormDialog("khydtw_frm", "客户预订台位", parent), dm_(dm), reservation_id_(reservation_id) {
    const Reservation stored =
        reservation_id == 0 ? NewReservation(dm.Now()) : LoadReservation(dm, reservation_id);
    Add(NewCustomerGroup(stored));
    tables_ = NewReservedTableGrid(stored.tables);
    dishes_ = NewReservedDishGrid(stored.dishes);
    Add(NewListGroup("第一步：选择预订的台位", tables_, "可以在表格上直接修改押金和数量",
                     NewButton("新增预订台位", "add", [this] { AddTables(); }),
                     NewButton("删除预订台位", "delete", [this] { RemoveTable(); })),
        1);
    Add(NewListGroup(
            "第二步：增加预选商品（可以在预订台位的时候预订一些商品，也可以在预订的时候，只预订台位）",
            dishes_, "可以在表格上直接修改单价和数量",
            NewButton("新增预订商品", "add", [this] { AddDishes(); }),
            NewButton("删除预订商品", "delete", [this] { RemoveDish(); })),
        1);
    OnAccept([this] { Save(); });
    // Needs arrival_, lapse_ and tables_, so it comes after the groups that create them.
    UpdateTimeLock();
    // Has to be last: it finds the buttons by searching the children, and UpdateTimeLock would
    // enable the pickers again for a reservation without tables.
    if (mode == Mode::View) MakeReadOnly();
    resize(940, 690);
}

// Also sets customer_, arrival_ and lapse_, which Draft and UpdateTimeLock use.
QWidget* Tkhydtw_frm::NewCustomerGroup(const Reservation& stored) {
    customer_ = new Form(2);
    customer_->Required(customer_->AddText("xingming", "客户姓名："));
    customer_->Required(customer_->AddText("shouji", "联系手机："));
    customer_->AddText("dianhua", "联系电话：");
    customer_->AddText("beizhu", "备注：");
    customer_->Load(stored.customer);

    customer_->AddHint("保留时间段（从“预抵时间”开始台位变为预订图片，直到“取消时间”）");
    arrival_ = customer_->Add("预抵时间：", new MomentEdit("ydriqi", stored.span.ydriqi));
    lapse_ = customer_->Add("取消时间：", new MomentEdit("qxriqi", stored.span.qxriqi));
    return Titled("预订客户资料和预订时间设置", customer_);
}

// Finishes open cell editors first; otherwise a value still being typed would be missing from the
// rows.
Reservation Tkhydtw_frm::Draft() const {
    tables_->FinishEditing();
    dishes_->FinishEditing();

    return {reservation_id_,
            customer_->Entered(),
            {arrival_->Moment(), lapse_->Moment()},
            tables_->AllRows(),
            dishes_->AllRows()};
}

// Takes over both lists, since the table picker may also have removed dishes, and renews the lock
// because the number of tables may have changed.
void Tkhydtw_frm::ShowLists(const Reservation& draft) {
    tables_->SetRows(draft.tables);
    dishes_->SetRows(draft.dishes);
    UpdateTimeLock();
}

// The tables were chosen because they are free at these times.
void Tkhydtw_frm::UpdateTimeLock() {
    // To move a reservation to other times, its tables have to be removed first; taking out the
    // last one enables both pickers again.
    for (QWidget* picker : {arrival_, lapse_}) picker->setEnabled(tables_->IsEmpty());
}

void Tkhydtw_frm::MakeReadOnly() {
    // The button to keep is recognised by its label, so a new caption for it has to be repeated
    // here.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setVisible(button->text() == "取消");
    for (QLineEdit* edit : customer_->findChildren<QLineEdit*>()) edit->setReadOnly(true);
    for (QWidget* picker : {arrival_, lapse_}) picker->setEnabled(false);
    // Without edit triggers the rows can still be selected and scrolled.
    for (DataGrid* grid : {tables_, dishes_}) grid->View()->setEditTriggers(QTableView::NoEditTriggers);
}

// The span is checked before the picker opens, because the picker looks up the taken tables for
// just these times. Its result is not asked for: the draft is filled however it closes.
void Tkhydtw_frm::AddTables() {
    Reservation draft = Draft();
    draft.span.Check();
    if (!draft.span.StartsInTime(dm_.Now())) throw Refusal("预订时间必须大于当前时间");
    Tkhyd_xztw_frm(dm_, draft, this).ShowModal();
    ShowLists(draft);
}

void Tkhydtw_frm::RemoveTable() {
    if (tables_->IsEmpty() || !Confirm(this, "是否确定删除？")) return;
    // The dishes are filtered in a copy and then shown again, whereas the table goes straight out
    // of its grid.
    Rows dishes = dishes_->AllRows();
    RemoveReservedTable(*tables_, dishes);
    dishes_->SetRows(dishes);
    UpdateTimeLock();
}

void Tkhydtw_frm::AddDishes() {
    Reservation draft = Draft();
    Tkhyd_xzsp_frm(dm_, draft, this).ShowModal();
    ShowLists(draft);
}

void Tkhydtw_frm::RemoveDish() {
    if (!dishes_->IsEmpty() && Confirm(this, "是否确定删除？")) dishes_->Remove(dishes_->CurrentIndex());
}

void Tkhydtw_frm::Save() {
    const Reservation draft = Draft();
    CheckReservation(dm_, draft);
    // Negative persons are a question and not a refusal. One negative row is enough to ask, and on
    // a no the window stays open with nothing saved.
    const bool negative = std::ranges::min(Ints(draft.tables, "rs")) < 0;
    if (negative && !Confirm(this, "预订台位信息中预订人数不能为负数，是否继续操作？")) return StayOpen();
    // Only the saving is reported under this message; what CheckReservation refuses keeps its own.
    FailingAs("添加失败", [&] { SaveReservation(dm_, draft); });
}

}  // namespace mensaro
