/*
 * Holds one content widget at a time in a margin-free layout and replaces it whole each time a
 * form opens or closes.
 */
#include "widgets/panel_form.h"

#include "widgets/bantu_panel.h"
#include "widgets/enter_aksi.h"

#include <QKeyEvent>
#include <QVBoxLayout>

PanelForm::PanelForm(QWidget* parent) : QWidget(parent), _tata(new QVBoxLayout(this)), _isi(new QWidget)
{
    latarPutih(this);
    _tata->setContentsMargins(0, 0, 0, 0);
    _tata->addWidget(_isi);
}

void PanelForm::tampilkanForm(QWidget* isi, std::function<void()> saatEnter)
{
    // The form is wrapped in an EnterAksi before it replaces the current content.
    gantiWidget<QWidget>(_tata, _isi, new EnterAksi(std::move(saatEnter), false, isi));
}

void PanelForm::kosongkan()
{
    gantiWidget<QWidget>(_tata, _isi, new QWidget);
}

void PanelForm::keyPressEvent(QKeyEvent* e)
{
    // Accepting the event stops Up and Down here, so they never reach a parent list.
    if (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}
