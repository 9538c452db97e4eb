/*
 * Adds or changes one member, adds a range of them and re-issues a card. The two member dialogs
 * share a base that builds the common fields and collects what was entered. On acceptance they
 * check the numbers, then the required fields, then the passwords, and book only after that; the
 * outcome is shown last. The re-issue dialog stands apart and shares only the member values and
 * the password pair.
 */
#include "members/accounts/ui/member_dialog.h"

#include "core/ui/choices.h"
#include "members/accounts/card_kinds.h"
#include "members/accounts/new_members.h"
#include "members/cards/ui/read_card.h"

namespace mensaro {
namespace {

constexpr int kFormWidth = 720;
constexpr int kCardNumberWidth = 170;  // shows all 16 digits

// A text field becomes read-only but can still be clicked, to select and copy its text, while Tab
// passes it by. Other widgets are disabled. Each name must belong to a field that is already in
// the form.
void Lock(const Form& form, const QStringList& names) {
    for (const QString& name : names) {
        auto* field = form.findChild<QWidget*>(name);
        if (auto* edit = qobject_cast<QLineEdit*>(field)) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::ClickFocus);
        } else {
            field->setEnabled(false);
        }
    }
}

}  // namespace

MemberDataDialog::MemberDataDialog(Tdm& dm, const QString& name, const QString& caption, QWidget* parent)
    : FormDialog(name, caption, parent), dm_(dm), form_(new Form(2)) {
    form_->setMinimumWidth(kFormWidth);
}

void MemberDataDialog::AddDataFields() {
    const auto label = [this](const char* column) { return MemberLabel(dm_, column); };
    kind_ = form_->Required(form_->Add(label("cardkind"), new ChoiceBox("cardkindno")));
    kind_->SetRows(ListCardKinds(dm_));
    // A single card kind is chosen beforehand. With none or several the index is -1, so that the
    // user has to make the choice for this required field.
    kind_->setCurrentIndex(kind_->count() == 1 ? 0 : -1);
    // The opening figures: a member opens with nothing where nothing is typed.
    form_->AddNumber("jifen", label("jifen"), "0", NumberShape::Quantity())->SetEmptyMeans(0);
    for (const char* day : {"bkriqi", "buyfirst"}) form_->Add(label(day), NewDateEdit(day, dm_.Today()));
    // Until this line the pair holds null pointers, so Confirmed() may be called only after
    // AddDataFields().
    passwords_ = {*form_, label("mm"), label("suremm")};
    for (const char* text : {"dianhua", "dizhi", "area"}) form_->AddText(text, label(text));
    employee_ = form_->Add("会籍顾问：", FillEmployeeCombo(dm_, new ChoiceBox("zyid")));
    // An opening balance below 0 is booked as typed, as any other.
    form_->AddNumber("ye", label("ye"), "0", NumberShape::SignedMoney())->SetEmptyMeans(0);
    form_->AddNumber("overdraft", "允许透支金额：")->SetEmptyMeans(0);
}

// Takes both password fields out and puts mm back only with a confirmed value, so suremm never
// reaches the booking. Throws when the two passwords differ.
Row MemberDataDialog::Confirmed() const {
    Row fields = form_->Entered().Without({"mm", "suremm"});
    if (const std::optional<QString> password = passwords_.Confirmed()) fields.Set("mm", *password);
    return fields;
}

Thy_add_frm::Thy_add_frm(Tdm& dm, int id, QWidget* parent)
    : MemberDataDialog(dm, "hy_add_frm", id == 0 ? "增加会员" : "修改会员", parent),
      id_(id),
      cardno_(NewEdit("cardno")),
      photo_(new MemberPhotoPanel(id == 0 ? MemberPhoto() : LoadMemberPhoto(dm, id),
                                  MemberPhotoPanel::Use::Edit)) {
    QLineEdit* name = NewEdit("mingcheng");
    QPushButton* read = NewReadCardButton(dm, "读卡", cardno_, [name] { name->setFocus(); });
    // Reading is demanded only while the reader is on; then the button stays in the tab order and
    // gets the focus for a new member.
    const bool must_read = CardNumbersMustBeRead(dm) && CardReaderOn(dm);
    cardno_->setMinimumWidth(kCardNumberWidth);
    if (!must_read) read->setFocusPolicy(Qt::ClickFocus);
    form_->Required(form_->Add(MemberLabel(dm, "cardno"), SideBySide({{cardno_, 1}, read})));
    form_->Required(form_->Add(MemberLabel(dm, "mingcheng"), name));
    AddDataFields();
    form_->AddNumber("DianZiQuan", "电子券余额：")->SetEmptyMeans(0);
    form_->AddCheck("AutoUpdateCardKind", "是否自动升级");
    Add(SideBySide({{form_, 1}, photo_}));
    OnAccept([this] { Save(); });

    // The number of an existing member cannot be typed over. For a new one the option alone
    // decides, whether or not the reader is on.
    cardno_->setReadOnly(id != 0 || CardNumbersMustBeRead(dm));
    if (id != 0) {
        read->hide();
        ShowMember(GetMember(dm, id));
        name->setFocus();
    } else if (must_read) {
        read->setFocus();
    }
}

void Thy_add_frm::ShowMember(const Row& member) {
    // An introducer who has left stays on offer, so that saving does not take their commission away.
    const int introducer = member.Int("zyid");
    if (employee_->findData(introducer) < 0) employee_->addItem(member.Text("zyxm"), introducer);
    cardno_->setText(member.Text("cardno"));
    form_->Load(member.Without({"mm"}));
    // Shows only that a password is set. While the placeholders are untouched, Confirmed() leaves
    // mm out of the row.
    if (!member.Text("mm").isEmpty()) passwords_.ShowPlaceholder();
    Lock(*form_, {"jifen", "bkriqi", "ye", "DianZiQuan", "AutoUpdateCardKind"});
    // A member who is upgraded automatically keeps the kind locked, unless no kind is selected
    // after loading; then one can still be chosen.
    kind_->setEnabled(!member.Flag("AutoUpdateCardKind") || kind_->CurrentId() == 0);
}

void Thy_add_frm::Save() {
    form_->CheckNumbers();
    const Row number{{"cardno", cardno_->text()}};
    CheckRequiredMemberFields(form_->Entered().With(number));
    const Row fields = Confirmed().With(number);
    // A new member gets an empty photo when none was loaded. For a change the optional itself is
    // passed on, so that an untouched photo can be told from a cleared one.
    const BookingOutcome outcome = id_ == 0
                                       ? AddMember(dm_, fields, photo_->Changed().value_or(MemberPhoto()))
                                       : ModifyMember(dm_, id_, fields, photo_->Changed());
    // MemberId() gives the caller the id of the booked member from here on, also for a new one.
    id_ = outcome.id;
    ShowOutcome(this, outcome);
}

Thy_addbatch_frm::Thy_addbatch_frm(Tdm& dm, QWidget* parent)
    : MemberDataDialog(dm, "hy_addbatch_frm", "增加会员", parent) {
    QLineEdit* start = form_->Required(form_->AddText("start", "起始会员卡号："));
    QLineEdit* end = form_->Required(form_->AddText("end", "结束会员卡号："));
    AddDataFields();
    form_->AddCheck("AutoUpdateCardKind", "是否自动升级");
    form_->AddHint("注：起始和结束卡号位数要一样，如从01到18号。");
    // AddDataFields() creates this field, so it can be locked only afterwards. It stays visible,
    // but no overdraft can be typed for a range.
    Lock(*form_, {"overdraft"});
    Add(form_);
    OnAccept([this, start, end] {
        form_->CheckNumbers();
        CheckRequiredBatchFields(start->text(), end->text(), form_->Entered());
        ShowOutcome(this, AddMemberBatch(dm_, start->text(), end->text(), Confirmed()));
    });
}

Tbuka_frm::Tbuka_frm(Tdm& dm, const Row& member, QWidget* parent)
    : FormDialog("buka_frm", "补/换卡", parent) {
    Form& form = Fields();
    AddMemberValues(form, dm, {"cardno", "mingcheng", "bkriqi"});
    ShowMemberValues(form, member);
    QLineEdit* number = form.Required(form.AddText("newcardno", "新会员卡号："));
    // Holds just two pointers to the fields, so the copy in the handler below reads what is typed
    // later.
    const PasswordPair passwords(form, "密码：", "确认密码：");
    QLineEdit* remark = form.Add("备注：", new PasswordEdit("bz"));
    remark->setMaxLength(kNameLength);
    QDateEdit* day = form.Add("日期：", NewDateEdit("riqi", dm.Today()));
    // This pair shows no placeholders, so Confirmed() either gives a password that can be
    // dereferenced or throws when the two differ.
    OnAccept([=, this, &dm, id = member.Id()] {
        ShowOutcome(
            this, ReissueCard(dm, {id, number->text(), *passwords.Confirmed(), day->date(), remark->text()}));
    });
}

}  // namespace mensaro
