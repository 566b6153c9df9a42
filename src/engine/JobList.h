#pragma once

#include "engine/WipeTypes.h"

#include <QList>
#include <QSharedDataPointer>
#include <QString>

#include <initializer_list>
#include <iterator>

// The job list of a run, kept small: a run of a hundred thousand files holds
// its list from the confirmation to the summary. Each item is a fixed record
// (kind, size, the identity the listing saw, status and note as codes) whose
// path is its folder, kept once in a folder table, and its name, kept in one
// text shared by all items. What only some items carry (a trace's property
// list, a volume's figures, a note's text, a status or method that is not the
// usual one) is kept aside for those items alone.
//
// Reading an item gives it whole, as a value; changing it means storing the
// changed value back with replace(). Copies share the data until one of them
// changes it.
class JobList
{
public:
    JobList();
    // A list made elsewhere (a saved schedule, a test).
    JobList(const QList<APPWIPINGINFO>& items);
    JobList(std::initializer_list<APPWIPINGINFO> items);
    JobList(const JobList& other);
    JobList(JobList&& other) noexcept;
    JobList& operator=(const JobList& other);
    JobList& operator=(JobList&& other) noexcept;
    ~JobList();

    int size() const;
    int count() const { return size(); }
    bool isEmpty() const { return size() == 0; }
    // Room for at least `items` items, taken at once.
    void reserve(int items);

    // The item whole. It is a value: a change to it stays with the copy.
    const APPWIPINGINFO at(int index) const;
    const APPWIPINGINFO operator[](int index) const { return at(index); }
    const APPWIPINGINFO first() const { return at(0); }
    const APPWIPINGINFO last() const { return at(size() - 1); }

    // Parts of an item, read without making the whole of it.
    int type(int index) const;
    QString path(int index) const;
    // What the run shows for the item: a trace's property list, else its path.
    QString shownPath(int index) const;
    QString status(int index) const;
    // Whether the stored status is "Completed", without making its text.
    bool completed(int index) const;
    qint64 itemSize(int index) const;
    // The folder part of the item's path as a number: two items with the
    // same number (not -1) have the same folder text, for as long as the
    // list lives. -1: the path has no folder part.
    int folderNumber(int index) const;
    // The length of the last part of the item's path, after its last slash.
    int nameLength(int index) const;
    // That last part itself (the whole path when it has no folder part).
    QString pathName(int index) const;
    // A folder of folderNumber(): the one it lies in (-1: none; its last
    // name is then its whole text) and its last name. A folder's number is
    // always above that of the folder it lies in.
    int folderAbove(int folder) const;
    QString folderName(int folder) const;
    // Whether the item carries a note or a volume note.
    bool noted(int index) const;
    // Whether the item is all in its record: no note of any kind and nothing
    // kept aside. Such an item that only gets a stored status can take it by
    // setStatus() instead of a whole replace().
    bool bare(int index) const;

    void append(const APPWIPINGINFO& item);
    // The same as append() of an item that has only these (a file, link or
    // folder as a folder walk meets it: no status, no note), without making
    // the whole item first.
    void appendListed(int type, const QString& path, qint64 size, quint64 device, quint64 inode, int algorithmId,
                      int verification);
    JobList& operator<<(const APPWIPINGINFO& item)
    {
        append(item);
        return *this;
    }
    // Stores the item at index as given.
    void replace(int index, const APPWIPINGINFO& item);
    // Sets the stored status text of the item.
    void setStatus(int index, const QString& status);
    void clear();
    void swap(JobList& other) noexcept { d.swap(other.d); }
    // Gives back the room kept for items still to come (not while a copy shares the list).
    void squeeze();

    QList<APPWIPINGINFO> toList() const;
    // The same for as long as the list is handed on without being copied.
    const void* identity() const { return d.constData(); }

    // Goes over the items as values: for (const APPWIPINGINFO& item : list).
    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = APPWIPINGINFO;
        using difference_type = int;
        using pointer = void;
        using reference = const APPWIPINGINFO;

        const_iterator() = default;
        const_iterator(const JobList* list, int index) : m_list(list), m_index(index) {}
        const APPWIPINGINFO operator*() const { return m_list->at(m_index); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator was = *this;
            ++m_index;
            return was;
        }
        const_iterator& operator--()
        {
            --m_index;
            return *this;
        }
        const_iterator& operator+=(int n)
        {
            m_index += n;
            return *this;
        }
        const_iterator operator+(int n) const { return const_iterator(m_list, m_index + n); }
        const_iterator operator-(int n) const { return const_iterator(m_list, m_index - n); }
        int operator-(const const_iterator& other) const { return m_index - other.m_index; }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }
        bool operator<(const const_iterator& other) const { return m_index < other.m_index; }

    private:
        const JobList* m_list = nullptr;
        int m_index = 0;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, size()); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    class Data;

private:
    QSharedDataPointer<Data> d;
};
