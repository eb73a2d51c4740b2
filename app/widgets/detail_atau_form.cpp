/*
 * Stacks the detail at index 0 and the form at index 1 in one layout; tampilkanForm switches
 * between them.
 */
#include "widgets/detail_atau_form.h"

#include <QStackedLayout>

DetailAtauForm::DetailAtauForm(QWidget* detail, QWidget* form, QWidget* parent)
    : QWidget(parent), _tumpuk(new QStackedLayout(this))
{
    _tumpuk->addWidget(detail);
    _tumpuk->addWidget(form);
}

void DetailAtauForm::tampilkanForm(bool form)
{
    _tumpuk->setCurrentIndex(form ? 1 : 0);
}
