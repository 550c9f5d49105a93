#pragma once

#include <QString>

// One page of the tutorial: its looping animation (a resource name), title and text.
struct Alert {
    QString image;
    QString title;
    QString text;
};
