/*
 * Resolves a name typed on the command line to an author, or to one of that author's books. An
 * exact identifier match wins over any name; failing that, a case-insensitive name match is
 * accepted only if exactly one element has that name. author first has the data manager load its
 * users and returns the manager's write error if loading fails. book searches only the books the
 * given author already holds. Both share one matching template, and each returns null with error
 * filled in when nothing fits.
 */
#include "cli/StoreLookup.h"

#include "store/StoryBook.h"
#include "store/StoryDataManager.h"
#include "store/StoryUser.h"

namespace {
// The one element whose identifier is key, else the one whose name is key
// ignoring case; null with an error otherwise.
template<typename List, typename NameOf>
typename List::value_type findOne(const List &list, const QString &key, NameOf nameOf, const QString &kind,
                                  QString &error)
{
    // The identifier pass covers the whole list before any name is compared, so a name that equals
    // another element's identifier cannot hide that element.
    for (const auto &element : list) {
        if (element->_id() == key)
            return element;
    }
    typename List::value_type found;
    int matches = 0;
    for (const auto &element : list) {
        if (nameOf(*element).compare(key, Qt::CaseInsensitive) == 0) {
            found = element;
            ++matches;
        }
    }
    if (matches == 1)
        return found;
    // With two authors named "Ann" the message reads: 2 authors are named "Ann"; use the
    // identifier.
    error = matches == 0 ? QStringLiteral("no %1 named \"%2\"").arg(kind, key)
                         : QStringLiteral("%1 %2 are named \"%3\"; use the identifier").arg(matches).arg(kind + QLatin1Char('s'), key);
    return {};
}
} // namespace

StoreLookup::StoreLookup(StoryDataManager &root) : m_root(root)
{
}

std::shared_ptr<StoryUser> StoreLookup::author(const QString &nameOrId, QString &error) const
{
    if (!m_root.loadUsers()) {
        error = m_root.writeError();
        return {};
    }
    return findOne(m_root.users(), nameOrId, [](const StoryUser &user) { return user.name(); },
                   QStringLiteral("author"), error);
}

std::shared_ptr<StoryBook> StoreLookup::book(const StoryUser &author, const QString &titleOrId, QString &error) const
{
    return findOne(author.books(), titleOrId, [](const StoryBook &book) { return book.title(); },
                   QStringLiteral("book"), error);
}
