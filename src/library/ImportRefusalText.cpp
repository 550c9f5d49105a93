/*
 * Maps each ImportRefusal to a title and a message for the person importing. Missing, NotABook,
 * TooLarge and NoRoom each have their own text, while None and CannotWrite leave the switch and
 * get the text about a failed save or an unwritable books folder.
 */
#include "library/ImportRefusalText.h"

QString ImportRefusalText::title(ImportRefusal refusal)
{
    switch (refusal) {
    case ImportRefusal::Missing:
        return tr("This file cannot be found");
    case ImportRefusal::NotABook:
        return tr("This file is not a Fablewick book");
    case ImportRefusal::TooLarge:
        return tr("This book is too large to import");
    case ImportRefusal::NoRoom:
        return tr("There is not enough room for this book");
    // Each enumerator is named and there is no default label, so an enumerator added later is
    // flagged by the compiler's switch warnings.
    case ImportRefusal::None:
    case ImportRefusal::CannotWrite:
        break;
    }
    return tr("This book could not be saved");
}

QString ImportRefusalText::message(ImportRefusal refusal)
{
    switch (refusal) {
    case ImportRefusal::Missing:
        return tr("It may have been moved or deleted. Nothing was added.");
    case ImportRefusal::NotABook:
        return tr("It may be damaged, or it was made by another program. Nothing was added.");
    case ImportRefusal::TooLarge:
        return tr("It holds more than Fablewick can take. Nothing was added.");
    case ImportRefusal::NoRoom:
        return tr("Free some space on this computer and try again. Nothing was added.");
    case ImportRefusal::None:
    case ImportRefusal::CannotWrite:
        break;
    }
    return tr("The books folder cannot be written to. Nothing was added.");
}
