/*
 * Builds three dialogs around a table that the caller has already read, each leaving the change
 * itself to one call. The move dialog keeps a tree of free tables and a code field in step: a
 * choice in the tree fills the field, and Enter in the field chooses in the tree. The state dialog
 * acts and closes as soon as a state is pressed. The last dialog changes the waiter and guest
 * count of an opening.
 */
#include "tableservice/bills/ui/table_change_dialogs.h"

#include "core/ui/choices.h"
#include "tableservice/bills/party.h"
#include "tableservice/bills/table_changes.h"
#include "tableservice/bills/ui/table_tree.h"

namespace mensaro {
namespace {

QString Charges(double fee, double minimum) {
    return QString(" 单价：%1  最低消费：%2").arg(FormatNumber(fee), FormatNumber(minimum));
}

// `state` is the button's caption, the value compared with the table's zhuangtai and the value
// handed to ChangeIdleState, so its text must not be changed for display alone.
struct IdleState {
    const char* state;
    const char* description;
    const char* icon;
};

// The button handlers keep references to these elements after the constructor has returned, which
// works because the array lives as long as the program.
constexpr IdleState kIdleStates[] = {{table_state::kFree, "变为空闲状态", "dining-table"},
                                     {table_state::kCleaning, "变为清理状态", "refresh"},
                                     {table_state::kOutOfService, "变为停用状态", "lock"}};

}  // namespace

Tghtw_frm::Tghtw_frm(Tdm& dm, const TZYClass& table, QWidget* parent)
    : FormDialog("ghtw_frm", "更换台位", parent) {
    auto* tree = Add(new TableTree(FreeTables(dm), CodeWithCharges), 1);
    tree->ExpandCategory(table.leixing);
    Form& form = Fields();
    form.AddValue("lblytwbh", "原餐台：")->setText(table.zbianhao);
    form.Add({}, Named("lblytw", NewLabel(Charges(table.danjia, table.zdxf), "hint")));
    QLineEdit* code = form.AddText("edtghtw", "更换为：");
    QLabel* charges = form.Add({}, Named("lblghtw", NewLabel({}, "hint")));
    code->setFocus();

    // Without a target both are cleared, so after Enter on an unknown code an accept is refused
    // for lack of a choice.
    const auto show = [=](const std::optional<Row>& target) {
        code->setText(target ? target->Text("zbianhao") : QString());
        charges->setText(target ? Charges(target->Number("danjia"), target->Number("zdxf")) : QString());
    };
    Connect(tree, &QTreeWidget::itemSelectionChanged, this, [=] { show(tree->CurrentTable()); });
    // SelectCode changes nothing when the code is already the current table's, so the selection
    // signal cannot be relied on and `show` is called here as well.
    OnEnter(code,
            [=] { show(tree->SelectCode(code->text().trimmed()) ? tree->CurrentTable() : std::nullopt); });
    tree->OnActivate([=, this](const Row& target) {
        // The accept handler reads the code field, so it has to be filled before Submit.
        show(target);
        Submit();
    });
    OnKey(Qt::Key_F3, [this] { Submit(); });
    OnAccept(
        [=, &dm] {
            if (code->text().isEmpty()) throw Refusal("请选择更换的台位");
            // The code is looked up again, so one typed without Enter is accepted too. Success
            // also guarantees that CurrentTable holds a value for the next line.
            if (!tree->SelectCode(code->text().trimmed())) throw Refusal("没有查找到要更换的台位");
            FailingAs("更换台位失败", [&] { ChangeTable(dm, table, tree->CurrentTable()->Id()); });
        },
        "确定(F3)", "取消(Esc)");
    resize(420, 560);
}

Tchange_state_frm::Tchange_state_frm(Tdm& dm, const TZYClass& table, QWidget* parent)
    : Window("change_state_frm", "更改台位状态", parent) {
    QPushButton* picture = Named("picture", NewButton({}, {}, [this] { reject(); }));
    picture->setIconSize({36, 36});
    picture->setFocusPolicy(Qt::NoFocus);
    Add(SideBySide({picture, Named("lblzyzbianhao", NewLabel(table.zbianhao, "heading")),
                    Named("lblzyzt", NewLabel(table.zhuangtai)), nullptr}));

    QList<Stretched> choices;
    for (const IdleState& idle : kIdleStates) {
        // A table in none of the three states leaves the picture without an icon.
        if (table.zhuangtai == idle.state) picture->setIcon(Icon(idle.icon));
        QPushButton* button = NewButton(idle.state, idle.icon, [this, &dm, &idle, id = table.id] {
            // Starts as false, so a change that did not go through closes the window with
            // Rejected.
            bool changed = false;
            Guarded(this, [&] { changed = ChangeIdleState(dm, id, idle.state); });
            done(changed ? Accepted : Rejected);
        });
        SetRole(button, "touch");
        button->setMinimumWidth(120);
        QLabel* description = NewLabel(idle.description, "hint");
        description->setAlignment(Qt::AlignCenter);
        choices << Stacked({button, description});
    }
    Add(SideBySide(choices));
}

Txgtw_xg_frm::Txgtw_xg_frm(Tdm& dm, const TZYClass& table, QWidget* parent)
    : FormDialog("xgtw_xg_frm", "修改台位信息", parent) {
    Form& form = Fields();
    form.AddValue("lbltw", "台位编号：")->setText(table.zbianhao);
    NumberEdit* guests = form.AddNumber("edtrs", "顾客人数：", QString::number(table.rs), GuestsShape());
    guests->selectAll();
    ChoiceBox* waiter = form.Add("服务员：", FillEmployeeCombo(dm, new ChoiceBox("cbbyg")));
    waiter->SelectId(table.yg_id);
    form.AddHint("人数只能增加，不能减少。");
    OnAccept([=, &dm] {
        // A field without a number falls back to the count that the table already has.
        ChangeOpening(dm, table, waiter->CurrentId(), static_cast<int>(guests->Parsed().value_or(table.rs)));
    });
}

}  // namespace mensaro
