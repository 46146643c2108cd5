#include "rules/AiPlayer.h"

#include "rules/CGameCard.h"

namespace ai {

namespace {

// Worth of a count of brights, before the rain bright's discount at three.
constexpr double kKwangWorth[6] = {0, 0.5, 1.4, 3, 4, 15};
// Worth of one, two and three birds of godori, and of a ribbon set, while still open.
constexpr double kBirdsWorth[4] = {0, 0.5, 1.6, 5};
constexpr double kSetWorth[4] = {0, 0.4, 1.3, 3};

// The pics of each ribbon set and of the birds: what the other side must not complete.
constexpr int kSetPics[3][3] = {{1, 5, 9}, {21, 33, 37}, {13, 17, 25}};
constexpr int kBirdPics[3] = {4, 12, 29};

double countWorth(int count) { return count >= 5 ? count - 4 : 0.15 * count; }

double junkWorth(int pi) { return 0.1 * (pi < 10 ? pi : 10) + (pi >= 10 ? pi - 9 : 0); }

// A few junk from the other pile: the weighted junk that leaves it.
void takeJunk(AiView::Pile& from, AiView::Pile& to, int owed) {
    const int moved = owed < from.pi ? owed : from.pi;
    from.pi -= moved;
    to.pi += moved;
}

// A capture as seen by the capturer: the cards, the junk owed, and what it denies the other.
struct Capture {
    int pics[12];
    int count = 0;
    int steal = 0;
    void add(int pic) {
        if (pic >= 0 && count < 12) pics[count++] = pic;
    }
};

// Whether the cup would count as junk if captured now: decided already, or as the capturer
// would decide.
bool cupAsPi(const AiView& v, int level);

double worthOf(const AiView::Pile& me, const AiView::Pile& other) { return pileWorth(me, other); }

// What a capture gains the seat on its own pile; at level 2 also what it takes from the other
// side's chances (the cards it can no longer get and the junk it hands over).
double captureValue(const AiView& v, const Capture& c, int level) {
    const AiView::Pile& mine = v.pile[v.seat];
    const AiView::Pile& theirs = v.pile[v.other];
    AiView::Pile after = mine;
    AiView::Pile theirsAfter = theirs;
    const bool cupPi = cupAsPi(v, level);
    for (int i = 0; i < c.count; ++i) addToPile(after, c.pics[i], cupPi);
    takeJunk(theirsAfter, after, c.steal);
    double value = worthOf(after, theirsAfter) - worthOf(mine, theirs);
    if (level >= 2) {
        // The cards taken are out of the other side's reach: what they were worth to it, at
        // half, since it might not have got them anyway.
        AiView::Pile denied = theirs;
        for (int i = 0; i < c.count; ++i) addToPile(denied, c.pics[i], v.double_pi_choice == 2);
        value += 0.5 * (worthOf(denied, mine) - worthOf(theirs, mine));
        value += worthOf(theirs, mine) - worthOf(theirsAfter, after);
    }
    return value;
}

// What one card is worth to a pile.
double cardWorth(const AiView::Pile& pile, const AiView::Pile& other, int pic, bool cupPi) {
    AiView::Pile after = pile;
    addToPile(after, pic, cupPi);
    return worthOf(after, other) - worthOf(pile, other);
}

// The better of the two floor cards of a slot for this seat: 0 or 1.
int betterFloorCard(const AiView& v, int first, int second, int level) {
    Capture a, b;
    a.add(first);
    b.add(second);
    return captureValue(v, b, level) > captureValue(v, a, level) ? 1 : 0;
}

// The floor card of a month a pending two-card choice will take.
int choicePic(const AiView& v, int slot, int level) {
    const int first = v.floor_pic[slot][0];
    const int second = v.floor_pic[slot][1];
    return betterFloorCard(v, first, second, level) == 0 ? first : second;
}

// The cards of a slot, bonus cards included, into a capture.
void addSlot(Capture& c, const AiView& v, int slot) {
    for (int p = 0; p < BADAK_PLACES; ++p) c.add(v.floor_pic[slot][p]);
}

// The chance that the flip is a card of the month: the unseen cards of the month among all
// unseen cards (the stock is a random part of them).
double flipChance(const AiView& v, int month) {
    if (v.unseen_count <= 0 || month < 0) return 0;
    return static_cast<double>(v.unseen_month[month]) / v.unseen_count;
}

// The chance that the other side holds a card of the month, to take what is left there.
double otherHolds(const AiView& v, int month) {
    if (v.unseen_count <= 0 || month < 0) return 0;
    const int hand = v.hand_cards[v.other];
    const double missEach = 1.0 - static_cast<double>(hand) / v.unseen_count;
    double miss = 1;
    for (int i = 0; i < v.unseen_month[month]; ++i) miss *= missEach;
    return 1 - miss;
}

int occupiedSlots(const AiView& v) {
    int n = 0;
    for (int s = 0; s < BADAK_SLOTS; ++s) n += v.floor_pic[s][0] >= 0;
    return n;
}

// The worth of playing one hand place now.
double placeValue(const AiView& v, int place, int level) {
    const int pic = v.hand_pic[place];
    const int kind = v.hand_kind[place];
    const AiView::Pile& mine = v.pile[v.seat];
    const AiView::Pile& theirs = v.pile[v.other];
    // A dummy only flips: nothing given, nothing taken.
    if (pic < 0 || kind == 5) return 0.05;
    if (isBonusPic(pic)) {
        Capture c;
        c.add(pic);
        c.steal = 1;
        // A bonus card is a free extra turn: at level 2 it is played before anything else,
        // while the other side still has junk to give.
        return captureValue(v, c, level) + (level >= 2 ? 5.0 : 0.0);
    }
    const int month = AiView::monthOf(pic);
    const int slot = v.hand_slot[place];
    const bool cupPi = cupAsPi(v, level);
    if (slot < 0) {
        // Nothing to take: the card is laid out. A shake doubles the winnings.
        double value = kind == 1 ? 0.6 : 0;
        if (level < 2) return value - 0.3 * cardWorth(mine, theirs, pic, cupPi);
        // The other side takes it when it holds or flips one of the month, unless another of
        // ours comes first.
        double risk = otherHolds(v, month);
        if (v.hand_same[place] >= 2) risk *= 0.5;
        value -= risk * cardWorth(theirs, mine, pic, v.double_pi_choice == 2);
        value -= 0.15 * cardWorth(mine, theirs, pic, cupPi);
        return value;
    }
    const int onFloor = v.floor_month_count[slot];
    Capture c;
    c.add(pic);
    double extra = 0;
    if (kind == 1) {
        // A bomb: the other two of the month go with it, and it counts as a shake.
        for (int i = 0; i < v.hand_count; ++i)
            if (i != place && v.hand_pic[i] >= 0 && AiView::monthOf(v.hand_pic[i]) == month) c.add(v.hand_pic[i]);
        addSlot(c, v, slot);
        c.steal = 1;
        extra += 0.8;
    } else if (onFloor == 1 || onFloor == 3) {
        addSlot(c, v, slot);
        if (onFloor == 3) c.steal = 1;
    } else {
        c.add(choicePic(v, slot, level));
        for (int p = 0; p < BADAK_PLACES; ++p)
            if (isBonusPic(v.floor_pic[slot][p])) c.add(v.floor_pic[slot][p]);
    }
    double value = captureValue(v, c, level) + extra;
    if (level >= 2) {
        // A flip of the same month on one card makes a bbuk: the pair stays on the floor.
        if (onFloor == 1 && kind != 1) value -= flipChance(v, month) * (captureValue(v, c, level) + 0.5);
        // What is left of the floor after the capture: a floor of one slot invites a sweep.
        const int left = occupiedSlots(v) - (onFloor == 1 || onFloor == 3 ? 1 : 0);
        if (left <= 1 && v.hand_cards[v.other] > 1) value -= 0.4;
        // Two of the month left behind: the other side's fourth would take both.
        if (onFloor == 2 && v.unseen_month[month] > 0) {
            const int left2 = c.pics[1] == v.floor_pic[slot][0] ? v.floor_pic[slot][1] : v.floor_pic[slot][0];
            value -= 0.3 * otherHolds(v, month) * cardWorth(theirs, mine, left2, v.double_pi_choice == 2);
        }
    }
    return value;
}

bool cupAsPi(const AiView& v, int level) {
    if (v.double_pi_choice != 0) return v.double_pi_choice == 2;
    return chooseCup(v, level) == 1;
}

// Points the other side could still reach soon: its score and the combinations one card away.
double threat(const AiView& v) {
    const AiView::Pile& theirs = v.pile[v.other];
    const AiView::Pile& mine = v.pile[v.seat];
    double t = v.score[v.other];
    for (int s = 0; s < 3; ++s) {
        if (theirs.sets[s] != 2 || mine.sets[s] > 0) continue;
        for (int pic : kSetPics[s])
            if (v.unseen[pic]) t += 1.5;
    }
    if (theirs.birds == 2 && mine.birds == 0)
        for (int pic : kBirdPics)
            if (v.unseen[pic]) t += 2.5;
    if (theirs.kwang == 2) t += 1.0;
    if (theirs.pi >= 7 && theirs.pi < 10) t += 0.5 * (theirs.pi - 6);
    if (theirs.ten >= 4 && theirs.ten < 5) t += 0.5;
    if (theirs.line >= 4 && theirs.line < 5) t += 0.5;
    return t;
}

}  // namespace

int levelOfChannel(int channel) {
    if (channel < 0 || channel >= 12) return 0;  // the free channel and anything unknown
    if (channel <= 2) return 1;
    if (channel <= 4) return 2;
    if (channel <= 8) return 3;
    return 4;
}

const char* levelName(int level) {
    static constexpr const char* kNames[kLevels] = {"입문", "초급", "중급", "고급", "최고급"};
    return level >= 0 && level < kLevels ? kNames[level] : "";
}

double pileWorth(const AiView::Pile& me, const AiView::Pile& other) {
    double v = me.kwang == 3 && me.rain ? 2.0 : kKwangWorth[me.kwang > 5 ? 5 : me.kwang];
    v += countWorth(me.ten) + countWorth(me.line) + junkWorth(me.pi);
    // A combination the other pile holds a card of can no longer be made.
    v += me.birds >= 3 ? 5.0 : (other.birds == 0 ? kBirdsWorth[me.birds] : 0.0);
    for (int s = 0; s < 3; ++s) v += me.sets[s] >= 3 ? 3.0 : (other.sets[s] == 0 ? kSetWorth[me.sets[s]] : 0.0);
    return v;
}

double placeScore(const AiView& v, int place, int level) { return placeValue(v, place, level); }

int choosePlace(const AiView& v, int level) {
    int best = 0;
    double bestValue = -1e9;
    for (int place = 0; place < v.hand_count && place < 10; ++place) {
        const double value = placeValue(v, place, level);
        if (value > bestValue + 1e-9) {
            bestValue = value;
            best = place;
        }
    }
    return best;
}

int chooseFloor(const AiView& v, int level) {
    if (v.choice_slot < 0) return 1;
    return betterFloorCard(v, v.choice_pic[0], v.choice_pic[1], level);
}

int chooseCup(const AiView& v, int level) {
    const AiView::Pile& mine = v.pile[v.seat];
    const AiView::Pile& theirs = v.pile[v.other];
    AiView::Pile asTen = mine, asPi = mine;
    addToPile(asTen, PIC_CUP, false);
    addToPile(asPi, PIC_CUP, true);
    double ten = worthOf(asTen, theirs);
    double pi = worthOf(asPi, theirs);
    if (level >= 2) {
        // Seven animals double the winnings; junk lifts the other side out of its pibak or
        // keeps us out of ours.
        if (asTen.ten >= 6) ten += 1.0;
        if (mine.pi < 8 && theirs.pi >= 8) pi += 0.6;
    }
    return pi >= ten ? 1 : 0;
}

int chooseGo(const AiView& v, int level) {
    const int cards = v.hand_count;
    const int theirs = v.score[v.other];
    if (level < 2) return (cards >= 4 && theirs <= 1) || (cards >= 6 && theirs <= 3) ? 1 : 0;
    // With the other side far from seven and cards left to score more, another go is worth its
    // risk; after its own go the other side pays double if we win, so we can stop sooner.
    const double danger = threat(v);
    if (cards <= 1) return 0;
    double margin = 2.0 + 0.4 * cards;
    if (v.go_count[v.seat] >= 2) margin -= 0.5;
    return danger + 1e-9 < margin && danger < 6.5 - 0.25 * (9 - cards) ? 1 : 0;
}

}  // namespace ai
