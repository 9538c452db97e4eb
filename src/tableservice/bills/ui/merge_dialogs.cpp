/*
 * Two dialogs for choosing bills to merge and members to split off. In both, rows go from the left
 * pane to the grid on the right, which alone records the choice, and nothing is stored until the
 * dialog is accepted. The candidates are read once on opening; searching and marking work on that
 * copy.
 */
#include "tableservice/bills/ui/merge_dialogs.h"

#include "platform/ui/command_bar.h"

namespace mensaro {
namespace {

DataGrid* NewBillGrid(const QString& name) {
    return new DataGrid(name, {TextColumn("zy_mingcheng", "台位号")});
}

// Two panes with the arrows "Right" and "Left" between them.
QWidget* NewMover(QWidget* left, const QString& title, DataGrid* right, const Action& to_right,
                  const Action& to_left) {
    // Activating a chosen row takes it back, like the left arrow.
    right->OnActivate(to_left);
    QWidget* arrows = Stacked({nullptr, Named("Right", NewButton({}, "arrow-right", to_right)),
                               Named("Left", NewButton({}, "arrow-left", to_left)), nullptr});
    QWidget* mover = SideBySide({{Titled("当前账单", left), 3}, arrows, {Titled(title, right), 2}});
    mover->setMinimumSize(680, 440);
    return mover;
}

}  // namespace

// `first` is chosen in advance if it is among the candidates. Both ids are compared, since one of
// them is 0.
Thbzd_frm::Thbzd_frm(Tdm& dm, WholeBill first, QWidget* parent)
    : FormDialog("hbzd_frm", "合并账单", parent),
      candidates_(MergeCandidates(dm)),
      left_(NewBillGrid("bills")),
      right_(NewBillGrid("chosen")),
      search_(NewEdit("search")) {
    auto* bar = new CommandBar;
    bar->AddField("查找台位号：", search_);
    bar->AddButton("查询", "search", [this] { Search(); });
    OnEnter(search_, [this] { Search(); });
    const auto choose_current = [this] {
        if (const std::optional<Row> bill = left_->Current()) Choose(*bill);
    };
    left_->OnActivate(choose_current);
    Add(NewMover(Stacked({bar, {left_, 1}, NewLabel("双击台位号选定", "hint")}), "合并区", right_,
                 choose_current, [this] { TakeBack(); }),
        1);

    OnAccept([this, &dm] {
        QList<WholeBill> bills;
        for (const Row& bill : right_->AllRows()) bills << WholeBill::Of(bill);
        if (bills.size() < 2) throw Refusal("请选中两个或两个以上的账单进行合并");
        try {
            MergeBills(dm, bills);
        } catch (const Error& error) {
            // Keeps the reason and adds which operation failed.
            throw Error(error.Text() + "  合并账单失败");
        }
    });
    ShowCandidates();
    // Choose refilters a copy of candidates_, so the list is not changed under this loop.
    for (const Row& bill : candidates_) {
        if (bill.Int("xs_id") == first.xs_id && bill.Int("union_id") == first.union_id) Choose(bill);
    }
}

void Thbzd_frm::Choose(const Row& bill) {
    // Single bills have union_id 0, so the sum is nonzero only once a merged bill is chosen. After
    // 0 and 15, a bill with 18 is refused and another with 0 is accepted.
    if (bill.Flag("union_id") && Sum(right_->AllRows(), "union_id") != 0)
        throw Refusal("不能合并两个 已经合并过 的单子");
    right_->Append(bill);
    ShowCandidates();
}

void Thbzd_frm::TakeBack() {
    right_->Remove(right_->CurrentIndex());
    ShowCandidates();
}

// The text moves to searched_, which leaves the field empty for the next number while the filter
// stays in force. Searching with an empty field lists everything again. A single hit is chosen at
// once.
void Thbzd_frm::Search() {
    searched_ = search_->text().trimmed();
    search_->clear();
    ShowCandidates();
    if (!searched_.isEmpty() && left_->AllRows().size() == 1) Choose(*left_->Current());
}

void Thbzd_frm::ShowCandidates() {
    // Starts from the full list each time, so a bill taken back returns to its old place.
    Rows shown = candidates_;
    shown.removeIf([this](const Row& bill) {
        return right_->AllRows().contains(bill) ||
               !bill.Text("zy_mingcheng").contains(searched_, Qt::CaseInsensitive);
    });
    left_->SetRows(shown);
}

// The tree is built in the order of bills_ and their members, and the other methods turn row
// numbers straight into indexes. Sorting or filtering either side alone would pick the wrong bill.
Tcfzd_frm::Tcfzd_frm(Tdm& dm, int xs_id, QWidget* parent)
    : FormDialog("cfzd_frm", "拆分账单", parent),
      bills_(OpenMergedBills(dm)),
      tree_(Named("bills", new QTreeWidget)),
      right_(NewBillGrid("chosen")) {
    tree_->setHeaderHidden(true);
    tree_->setExpandsOnDoubleClick(false);
    Connect(tree_, &QTreeWidget::doubleClicked, this, [this] { ChooseCurrent(); });
    OnEnter(tree_, [this] { ChooseCurrent(); });
    connect(right_, &DataGrid::CurrentChanged, this, &Tcfzd_frm::Relabel);
    QLabel* hint = NewLabel("可以选取帐单中的一个台位，也可以选取全部（分支的最上层）进行拆分。", "hint");
    Add(NewMover(
            Stacked({{tree_, 1}, hint}), "拆分区", right_, [this] { ChooseCurrent(); },
            [this] { right_->Remove(right_->CurrentIndex()); }),
        1);
    OnAccept([this, &dm] {
        for (const MergedBill& bill : bills_) Split(dm, bill);
    });

    for (const MergedBill& bill : bills_) {
        auto* header = new QTreeWidgetItem(tree_, {"总单(" + bill.zy_mingcheng + ")"});
        for (const Row& member : bill.members) {
            auto* node = new QTreeWidgetItem(header, {member.Text("zy_mingcheng")});
            if (member.Id() == xs_id) tree_->setCurrentItem(node);
        }
    }
    // No member has xs_id, so the whole tree is opened for the user to choose from.
    if (!tree_->currentItem()) {
        tree_->expandAll();
        return;
    }
    tree_->currentItem()->parent()->setExpanded(true);
    // setCurrentItem has also selected the node, as ChooseCurrent demands.
    ChooseCurrent();
}

void Tcfzd_frm::ChooseCurrent() {
    if (tree_->selectedItems().isEmpty()) throw Refusal("请选中要拆分的账单");
    const QModelIndex node = tree_->currentIndex();
    // A node with a parent is one member: row 2 under row 1 is bills_[1].members[2]. A top node
    // stands for all its members.
    const Rows members = node.parent().isValid() ? Rows{bills_[node.parent().row()].members[node.row()]}
                                                 : bills_[node.row()].members;
    for (const Row& member : members) {
        // Choosing a whole bill after one of its members adds only the rest.
        if (!right_->AllRows().contains(member)) right_->Append(member);
    }
}

// Marks chosen members with an arrow and restores the code of the others from bills_, so the text
// in the tree is never needed as data.
void Tcfzd_frm::Relabel() {
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        for (int k = 0; k < bills_[i].members.size(); ++k) {
            const Row& member = bills_[i].members[k];
            tree_->topLevelItem(i)->child(k)->setText(
                0, right_->AllRows().contains(member) ? "→" : member.Text("zy_mingcheng"));
        }
    }
}

// The chosen rows may come from several merged bills, so only this bill's members are kept: with
// 4, 7 and 9 chosen and members 7, 8 and 9, 7 and 9 leave.
void Tcfzd_frm::Split(Tdm& dm, const MergedBill& bill) {
    QList<int> leaving = Ints(right_->AllRows(), "id");
    leaving.removeIf([&](int id) { return !Ints(bill.members, "id").contains(id); });
    if (leaving.isEmpty()) return;
    // Guarded for each bill, so that a failure in one does not keep the next from being tried.
    Guarded(this, [&] {
        try {
            SplitBill(dm, bill.id, leaving);
        } catch (const Error& error) {
            throw Error(error.Text() + " 拆分失败");
        }
        ShowMessage(this, " 拆分成功");
    });
}

}  // namespace mensaro
