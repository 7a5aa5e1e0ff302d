/*
 * Keeps the learning state of the loaded library's records in three places: the store on disk, the
 * session's hash and the deck that the quiz asks from. The store is opened on first need and tried
 * once per path; after the first failure m_storeFailed stays set, and work goes on with the
 * session's states. libraryRead() fills the deck, and answerJudged() then updates store, session
 * and deck together. setStorePath() has to come before the first use that should reach the disk.
 */
#include "ui/Lernkartei.h"
#include "learning/LearningStore.h"

#include <QDir>
#include <QFileInfo>

Lernkartei::Lernkartei(TrainerMessages &messages)
    : m_messages(messages),
      m_clock([] { return QDateTime::currentDateTime(); })
{
}

// Defined here because the header merely declares LearningStore, and unique_ptr needs the complete
// type to delete it.
Lernkartei::~Lernkartei() = default;

// Drops the old store and both flags, so the new path gets its own attempt and, if that fails, its
// own hint. The deck and the session's states stay as they are.
void Lernkartei::setStorePath(const QString &path)
{
    m_storePath = path;
    m_store.reset();
    m_storeTried = false;
    m_storeFailed = false;
}

// The clock must hold a callable: an empty std::function throws when the time is next read.
void Lernkartei::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

bool Lernkartei::keeping() const
{
    return m_store && m_store->isOpen() && !m_storeFailed;
}

// Consecutive dates differ by exactly 1, so days can be compared and subtracted as plain integers.
int Lernkartei::today() const
{
    return int(m_clock().date().toJulianDay());
}

QString Lernkartei::NotKeptText(const QString &path, const QString &reason)
{
    return QStringLiteral(
               "Der Lernstand kann nicht in der Datei\n%1\ngespeichert werden. %2\nIn dieser Sitzung "
               "wird der Lernstand nicht gespeichert; Ihre Antworten werden weiter bewertet und "
               "gezählt.")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString Lernkartei::RenewedText(const QString &movedTo, const QString &path)
{
    // Both paths go in through a single arg() call, which replaces in one pass. A path that itself
    // contains "%2" therefore stays intact.
    return QStringLiteral(
               "Die Datei mit dem Lernstand war beschädigt. Sie wurde beiseitegelegt als\n%1\nFRAGOLO "
               "beginnt einen neuen Lernstand in\n%2")
        .arg(QDir::toNativeSeparators(movedTo), QDir::toNativeSeparators(path));
}

void Lernkartei::openStore()
{
    // With an empty path no store is made, so keeping() stays false and no message appears.
    if (m_storeTried || m_storePath.isEmpty())
        return;
    m_storeTried = true;
    m_store = std::make_unique<LearningStore>(m_storePath);
    switch (m_store->open()) {
    case LearningStore::Opening::Opened:
        break;
    case LearningStore::Opening::Renewed:
        m_messages.showBox(BoxKind::Hint, RenewedText(m_store->movedTo(), m_storePath));
        break;
    case LearningStore::Opening::Failed:
        storeFailed();
        break;
    }
}

void Lernkartei::storeFailed()
{
    // The flag limits the hint to one per store path, however many later calls find the store
    // unusable.
    if (m_storeFailed)
        return;
    m_storeFailed = true;
    m_messages.showBox(BoxKind::Hint, NotKeptText(m_storePath, m_store ? m_store->errorText() : QString()));
}

void Lernkartei::libraryRead(const QuestionLibrary &library, const QString &path,
                             const LearningSettings &settings, QuizState &quiz)
{
    m_libraryPath = QFileInfo(path).absoluteFilePath();
    const QList<RecordKey> keys = RecordKeysOf(library);
    openStore();
    QList<CardState> states;
    if (keeping() && !m_store->load(keys, settings.retention(), states))
        storeFailed();
    // Asked again because the load above may just have failed. A partly filled list is thrown
    // away, and a key unknown to the session gets a default CardState.
    if (!keeping()) {
        states.clear();
        for (const RecordKey &key : keys)
            states.append(m_session.value(key));
    }
    m_deck.setToday(today());
    m_deck.setRetention(settings.retention());
    m_deck.setNewPerDay(settings.newPerDay);
    m_deck.setLibrary(keys, states);
    // The quiz borrows a pointer to a member, so this object must outlive the quiz's use of the
    // order.
    quiz.order = settings.lernkartei == 1 ? &m_deck : nullptr;
}

void Lernkartei::answerJudged(int position, bool right)
{
    // Positions count from 1; with no library loaded count() is 0 and every answer is ignored
    // here.
    if (position < 1 || position > m_deck.count())
        return;
    // The clock is read once, so the stored time and the day agree even for an answer given at
    // midnight.
    const QDateTime now = m_clock();
    const int day = int(now.date().toJulianDay());
    m_deck.setToday(day);
    const RecordKey &key = m_deck.key(position);
    CardState after;
    bool kept = false;
    if (keeping()) {
        kept = m_store->record(key, m_libraryPath, now.toMSecsSinceEpoch(), day, right, m_deck.retention(),
                               after);
        if (!kept)
            storeFailed();
    }
    // Without the store the next state is worked out from the deck's present one, so the answer
    // still counts. The session receives the result in either case.
    if (!kept)
        after = ReviewCard(m_deck.state(position), day, right, m_deck.retention());
    m_session.insert(key, after);
    m_deck.recordAnswer(position, right, after);
}

void Lernkartei::applySettings(const LearningSettings &settings, QuizState &quiz)
{
    m_deck.setRetention(settings.retention());
    m_deck.setNewPerDay(settings.newPerDay);
    m_deck.setToday(today());
    // Unlike libraryRead(), this may run before a library is loaded; an empty deck must not become
    // the quiz's order.
    quiz.order = settings.lernkartei == 1 && m_deck.count() > 0 ? &m_deck : nullptr;
}

void Lernkartei::forgetLibrary()
{
    // The keys are copied out first, since the store, the session and the rebuilt deck all need
    // them.
    QList<RecordKey> keys;
    for (int position = 1; position <= m_deck.count(); ++position)
        keys.append(m_deck.key(position));
    if (keeping() && !m_store->forget(keys))
        storeFailed();
    for (const RecordKey &key : keys)
        m_session.remove(key);
    m_deck.setToday(today());
    m_deck.setLibrary(keys, {});
}

LearningHistory Lernkartei::history()
{
    QList<RecordKey> keys;
    for (int position = 1; position <= m_deck.count(); ++position)
        keys.append(m_deck.key(position));
    QList<CardState> states = m_deck.states();
    QList<QList<HistoryAnswer>> answers;
    const int day = today();
    openStore();
    if (keeping() && !m_store->history(keys, m_deck.retention(), states, answers)) {
        storeFailed();
        // The failed call may have changed the lists already, so the summary starts over from the
        // deck's states and no answers.
        states = m_deck.states();
        answers.clear();
    }
    return SummariseLearning(keys, states, answers, day, m_deck.retention());
}

// The store, while it keeps, takes the states alone; otherwise they go to the session. The loaded
// deck is not touched, so seeded states reach it with the next libraryRead().
int Lernkartei::seedStates(const QList<RecordKey> &keys, const QList<CardState> &states,
                           const QString &libraryPath)
{
    openStore();
    int added = 0;
    if (keeping()) {
        if (m_store->seed(keys, states, QFileInfo(libraryPath).absoluteFilePath(), added))
            return added;
        storeFailed();
    }
    // Stops at the shorter list: with 3 keys and 2 states the third key is left out. States that
    // are still new, and keys the session already knows, are skipped and not counted.
    for (qsizetype i = 0; i < keys.size() && i < states.size(); ++i) {
        if (!states[i].isNew() && !m_session.contains(keys[i])) {
            m_session.insert(keys[i], states[i]);
            ++added;
        }
    }
    return added;
}
