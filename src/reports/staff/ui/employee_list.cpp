/*
 * Lists the employees who are not deleted and edits them in a dialog that serves for adding and
 * for changing. The list hands over an empty row for a new employee and the selected row for an
 * existing one. The dialog builds its fields, fills in defaults, lays that row over them and saves
 * through SaveEmployee.
 */
#include "reports/staff/ui/employee_list.h"

#include "platform/text/strings.h"
#include "reports/staff/employees.h"

namespace mensaro {
namespace {

Columns EmployeeColumns() {
    // The stored number is already a percentage, so it gets its sign without being multiplied.
    const auto percent = [](const Row& row) { return FormatFixed(row.Number("ticheng"), 1) + "%"; };
    return {TextColumn("zbianhao", "编号"),  DateColumn("jdrq", "入职日期"),
            TextColumn("mingcheng", "姓名"), TextColumn("pinyin", "拼音"),
            TextColumn("leixing", "职务"),   TextColumn("dianhua", "电话"),
            TextColumn("dizhi", "地址"),     TextColumn("ticheng", "提成比率").Computed(percent)};
}

}  // namespace

Tyg_frm::Tyg_frm(Tdm& dm, QWidget* parent) : ListWindow(dm, "yg_frm", "员工信息", EmployeeColumns(), parent) {
    const auto reload = [this] { Reload(); };
    // The dialog can add several employees before it closes, so it gets `reload` to show each of
    // them at once.
    AddCommand("新增", "add", [this, &dm, reload] { Tyg_cz_frm(dm, {}, reload, this).ShowModal(); });
    SetDefaultCommand(AddRowCommand("修改", "edit", [this, &dm](const Row& employee) {
        dm.Require(Right::ModifyEmployee);
        // The callback may be empty here, since the one button that calls it is disabled for an
        // existing employee.
        Tyg_cz_frm(dm, employee, {}, this).ShowModal();
    }));
    AddRowCommand("删除", "delete", [this, &dm](const Row& employee) {
        dm.Require(Right::DeleteEmployee);
        if (Confirm(this, kDeleteQuestion)) DeleteEmployee(dm, employee.Id());
    });
    AddGridCommands([&dm] { dm.Require(Right::ExportEmployees); });
    ShowRows([&dm] { return ListEmployees(dm); });
}

Tyg_cz_frm::Tyg_cz_frm(Tdm& dm, const Row& employee, Action on_added, QWidget* parent)
    : FormDialog("yg_cz_frm", "员工信息编辑", parent), dm_(dm) {
    AddFields();
    // Must come before the employee is loaded, or its blanks would overwrite that employee's
    // values.
    Reset();
    Fields().Load(employee);

    // A new employee's row has no id, which gives the 0 that makes SaveEmployee insert.
    const int id = employee.Optional("id").Int();
    const auto save = [this, id] {
        Fields().CheckNumbers();
        SaveEmployee(dm_, id, Fields().Entered());
    };
    MakePrimary(AddButton("确定", [this, save] {
        // If this throws, as it does for a blank name, accept is not reached and the dialog stays
        // open.
        save();
        accept();
    }));
    AddButton("连续添加", [this, save, on_added] {
        save();
        on_added();
        Reset();
    })->setEnabled(id == 0);
    AddButton("取消", [this] { reject(); });
}

void Tyg_cz_frm::AddFields() {
    Form& form = Fields();
    code_ = form.AddText("zbianhao", "自 编 号：");
    QLineEdit* name = form.Required(form.AddText("mingcheng", "姓    名："));
    QLineEdit* pinyin = form.AddText("pinyin", "拼    音：");
    // textEdited fires for typing but not for setText, so loading an employee leaves the stored
    // pinyin alone.
    Connect(name, &QLineEdit::textEdited, this,
            [pinyin](const QString& text) { pinyin->setText(ToPinyinInitials(text)); });
    form.Add("性    别：", new ChoiceBox("xingbie", {"男", "女"}));
    job_ = form.Add("职    务：", new ChoiceBox("leixing"));
    job_->setEditable(true);
    job_->lineEdit()->setMaxLength(kNameLength);
    form.AddText("dianhua", "电    话：");
    form.AddText("dizhi", "地    址：");
    form.Add("入职日期：", NewDateEdit("jdrq", dm_.Today()));
    NumberEdit* rate = form.AddNumber("ticheng", "提    成：", "0", NumberShape::Percent());
    form.AddUnit(rate, "%");
}

// Sex and job stay, since staff are often entered job by job.
void Tyg_cz_frm::Reset() {
    // Read before clear, which drops the text. The list is then rebuilt, so a job title just saved
    // with the last employee is on offer for the next.
    const QString job = job_->currentText();
    job_->clear();
    job_->addItems(JobTitles(dm_));
    Fields().Load({{"zbianhao", ""},
                   {"mingcheng", ""},
                   {"pinyin", ""},
                   {"leixing", job},
                   {"dianhua", ""},
                   {"dizhi", ""},
                   {"jdrq", dm_.Today()},
                   {"ticheng", 0}});
    code_->setFocus();
}

}  // namespace mensaro
