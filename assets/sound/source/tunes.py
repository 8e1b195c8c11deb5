"""The seven tunes. See score.py for the notation."""

from source.score import Bass, Chords, Drummer, Lead, SecondVoice, Section, Tune
from source.synth import Drum, Instrument

HELD = "x-------"
TOM_FILL = {Drum.SNARE: "X.xX....", Drum.HIGH_TOM: "....Xx..", Drum.LOW_TOM: "......XX"}
SNARE_FILL = {Drum.SNARE: "X.x.xxXX"}


def title():
    """Bright pop in D. Its first phrase is the heroine's theme."""
    opening = """a4 d5 f#5 a5:2 f#5 a5 b5 | a5:3 e5:3 c#5 e5 | d5 f#5 b5:2 a5 f#5 d5 f#5 | e5:3 c#5:3 r:2 |
                 b4 d5 g5:2 f#5 g5 a5 b5 |"""
    question = Section(
        "D | A/C# | Bm7 | F#m7 | G | D/F# | Em7 | A7",
        opening + "a5:2 f#5 d5:3 e5 f#5 | g5:2 f#5 e5:2 d5 b4 d5 | e5:6 r:2",
    )
    answer = Section(
        "D | A/C# | Bm7 | F#m7 | G | D/F# | Em7 A7 | D D7",
        opening + "d6:2 a5 f#5:3 g5 a5 | b5:2 g5 e5 a5:2 e5 c#5 | d5:4 r d5 f#5 a5",
    )
    chorus = Section(
        "GM7 | A | F#m7 | Bm7 | Em7 | F#7 | Bm7 E7 | A7sus4 A7",
        """b5:3 a5:3 g5 b5 | c#6:3 b5:3 a5:2 | a5:2 c#6:2 e6:2 d6 c#6 | d6:3 b5:3 f#5 a5 |
           g5:3 b5:3 d6:2 | c#6:3 a#5:3 f#5:2 | b5:2 d6:2 b5:2 g#5:2 | a5:6 r:2""",
    )
    groove = {Drum.KICK: "X.....x.X.......", Drum.SNARE: "....X...", Drum.HAT: "X.x.", Drum.TAMBOURINE: "..x."}
    band = [
        Chords(Instrument.PIANO, -6, "X--x--x-..x-x-..", pan=-22),
        Bass(Instrument.FINGERED_BASS, -4, "1--.1-5-1--.8-5-", reverb=10),
        Drummer(-5, groove, TOM_FILL, Drum.CRASH),
        Lead(Instrument.GLOCKENSPIEL, -9, pan=24),
    ]
    flute = Lead(Instrument.FLUTE, 0)
    strings = Chords(Instrument.STRINGS, -10, HELD, octave=1, pan=18, reverb=80)
    guitar = Chords(Instrument.STEEL_GUITAR, -10, "x-x-X-xx", pan=36)
    brass = [Lead(Instrument.BRASS, -1, octave=-1), SecondVoice(Instrument.ALTO_SAX, -7, octave=-1, pan=-30)]
    return Tune(144, [
        (question, [*band, flute]),
        (answer, [*band, flute, guitar]),
        (chorus, [*band, *brass, guitar, strings]),
    ])


def stroll():
    """An easy swing in F, for looking over the map."""
    question = Section(
        "F | Am7 | Bb | C7 | F | D7 | Gm7 | C7",
        """c5 f5 a5 c6:2 a5 f5:2 | e5 g5 r e5 c5:4 | d5 f5 bb5 d6:2 c6 bb5 a5 | g5:3 e5 c5:2 r:2 |
           c5 f5 a5 c6:2 a5 c6 d6 | c6:2 a5 f#5:3 g5 a5 | bb5:2 a5 g5 d5:2 f5:2 | g5:4 r:4""",
    )
    answer = Section(
        "F | A7 | Dm7 | F7 | Bb | Bbm6 | F/C C7 | F",
        """c5 f5 a5 c6:2 a5 f5:2 | e5 g5 r e5 c#5:4 | d5 f5 a5 d6:2 c6 a5 f5 | eb5:3 f5 a5:2 c6:2 |
           d6:3 c6 bb5:2 f5:2 | db6:3 c6 bb5:2 g5:2 | a5 c6 a5 f5 g5 bb5 g5 e5 | f5:4 r:4""",
    )
    bridge = Section(
        "BbM7 | C7 | Am7 | Dm7 | Gm7 | A7 | Dm7 G7 | Gm7 C7",
        """r d5 f5 g5 a5:3 f5 | g5:2 e5 c5:5 | r c5 e5 f5 g5:3 e5 | f5:2 d5 a4:5 |
           r bb4 d5 f5 bb5:2 a5 g5 | a5:2 g5 e5:3 c#5 e5 | d5 f5 a5:2 b5:2 g5:2 | bb5:2 a5:2 g5:2 r:2""",
    )
    groove = {Drum.KICK: "x.......", Drum.RIM: "....X...", Drum.RIDE: "x...x.x.", Drum.PEDAL_HAT: "....x..."}
    band = [Chords(Instrument.PIANO, -6, "....X-......X-x.", pan=-22), Drummer(-9, groove, {Drum.SNARE: "x.x.X.x."})]
    two_step = Bass(Instrument.UPRIGHT_BASS, -4, "1-----..5-----..", reverb=15)
    walking = Bass(Instrument.UPRIGHT_BASS, -4, "1---3---1---5---", reverb=15)
    clarinet = Lead(Instrument.CLARINET, 0, octave=-1)
    bells = Lead(Instrument.CELESTA, -7, pan=26)
    guitar = Chords(Instrument.NYLON_GUITAR, -10, "x-..", pan=34)
    accordion = Lead(Instrument.ACCORDION, -1)
    strings = Chords(Instrument.STRINGS, -11, HELD, pan=14, reverb=80)
    flutes = [Lead(Instrument.FLUTE, -1), SecondVoice(Instrument.CLARINET, -6, pan=-28)]
    return Tune(116, swing=0.64, form=[
        (question, [*band, two_step, clarinet, bells]),
        (answer, [*band, two_step, clarinet, bells, guitar]),
        (bridge, [*band, walking, accordion, strings]),
        (answer, [*band, walking, *flutes, guitar, strings]),
    ])


def boutique():
    """A bossa nova in B flat."""
    verse = Section(
        "BbM7 | Gm7 | Cm7 | F7 | Dm7 | G7 | Cm7 | F7",
        """r d5 f5 a5:3 g5 f5 | d5:3 f5:5 | r eb5 g5 bb5:3 a5 g5 | a5:3 c5:5 |
           r f5 a5 c6:3 bb5 a5 | b5:3 g5:2 f5 d5 f5 | eb5:3 g5:2 bb5:2 g5 | f5:6 r:2""",
    )
    refrain = Section(
        "EbM7 | Ebm6 | Dm7 | G7 | Cm7 | F7 | BbM7 | Cm7 F7",
        """g5:3 bb5:2 d6:3 | c6:3 bb5:2 gb5:3 | f5:3 a5:2 c6:3 | b5:3 a5:2 g5:2 f5 |
           eb5 g5 bb5 d6:3 c6 bb5 | a5:3 g5:2 eb5:2 c5 | d5:8 | r:2 g4 bb4 c5 eb5 c5 a4""",
    )
    groove = {Drum.KICK: "x.....x.", Drum.RIM: "X.....X.....X.......X.....X.....", Drum.SHAKER: "X.x."}
    band = [
        Chords(Instrument.NYLON_GUITAR, -5, "X---x-....x---....x---..X---x-..", pan=-24),
        Bass(Instrument.UPRIGHT_BASS, -4, "1-----1-5-----5-1-----1-1-----5-", reverb=15),
        Drummer(-10, groove, opening=Drum.TRIANGLE),
    ]
    vibes = Lead(Instrument.VIBRAPHONE, 0, pan=10, reverb=70)
    keys = Chords(Instrument.ELECTRIC_PIANO, -10, HELD, pan=32)
    flute = Lead(Instrument.FLUTE, 0, reverb=70)
    under_flute = SecondVoice(Instrument.VIBRAPHONE, -7, pan=24)
    strings = Chords(Instrument.STRINGS, -12, HELD, octave=1, reverb=85)
    return Tune(132, [
        (verse, [*band, vibes]),
        (refrain, [*band, vibes, keys]),
        (verse, [*band, flute, keys]),
        (refrain, [*band, flute, under_flute, strings]),
    ])


def angling():
    """A calypso in G, with a passage on tiptoe."""
    skipping = Section(
        "G | C | D7 | G | G | C | A7 D7 | G",
        """d5 g5 r g5 b5 a5 g5 r | e5 g5 r g5 c6:2 r:2 | a5 f#5 r d5 f#5 a5 c6 a5 | b5:2 g5 d5:2 r:3 |
           d5 g5 r g5 b5 c6 d6 r | e6 c6 r g5 e5:2 g5:2 | a5 c#6 r a5 d6 c6 a5 f#5 | g5:2 r g5 g5 r:3""",
    )
    tiptoe = Section(
        "Em | B7 | Em | E7 | Am | D7 | G Em | A7 D7",
        """e5 r g5 r b5 a#5 b5 r | f#5 r a5 r b5 a5 f#5 d#5 | e5 r g5 r b5 a#5 b5 e6 | d6:3 b5 g#5:2 r:2 |
           a5 r c6 r e6 d6 c6 a5 | f#5 r a5 r d6 c6 a5 f#5 | g5 b5 d6 b5 e5 g5 b5 g5 | a5:2 c#6:2 d6 r:3""",
    )
    soaring = Section(
        "C | D | Bm7 | Em | Am7 | D7 | G | D7",
        """e5:3 g5:3 c6:2 | a5:3 f#5:3 d5:2 | d5:3 f#5:3 b5:2 | g5:6 r:2 |
           c6:3 b5:3 a5:2 | f#5:3 a5:3 c6:2 | b5:3 a5:3 g5:2 | a5:2 r:6""",
    )
    groove = {
        Drum.KICK: "X.......",
        Drum.RIM: "......X.....X...",
        Drum.SHAKER: "X.xx",
        Drum.HIGH_CONGA: "....x.......x.x.",
        Drum.LOW_CONGA: "..........x.....",
    }
    band = [
        Bass(Instrument.FINGERED_BASS, -4, "1---..3-1-..5-..", reverb=10),
        Drummer(-7, groove, {Drum.HIGH_CONGA: "XxX.X...", Drum.LOW_CONGA: "...x..XX"}),
    ]
    guitar = Chords(Instrument.CLEAN_GUITAR, -8, "..X.", pan=-30)
    marimba = Lead(Instrument.MARIMBA, 0)
    pans = [Lead(Instrument.STEEL_DRUM, -1, octave=-1, pan=12), SecondVoice(Instrument.MARIMBA, -6, pan=-20)]
    organ = Chords(Instrument.ORGAN, -12, "..x-..x-..x-x-..", pan=32)
    sneaking = [
        Lead(Instrument.CLARINET, -1, octave=-1),
        Lead(Instrument.XYLOPHONE, -8, pan=24),
        Chords(Instrument.PIZZICATO, -7, "0.x.1.x.", pan=-24),
    ]
    flute = Lead(Instrument.FLUTE, 0)
    ripple = Chords(Instrument.MARIMBA, -8, "0.2.3.1.2.4.3.2.", pan=22)
    return Tune(132, [
        (skipping, [*band, guitar, marimba, organ]),
        (skipping, [*band, guitar, *pans, organ]),
        (tiptoe, [*band, *sneaking]),
        (soaring, [*band, guitar, flute, ripple]),
    ])


def duel():
    """Driving brass rock in A minor."""
    charge = Section(
        "Am | Am | F | G | Am | Am | Dm | E7",
        """a4 r a4 c5 e5:2 d5 c5 | e5 a5:2 g5 e5:2 r:2 | f5 r f5 e5 f5 a5:2 f5 | g5:3 d5:3 b4:2 |
           a4 r a4 c5 e5:2 d5 c5 | e5 a5:2 b5 c6:2 b5 a5 | f5:2 a5:2 d6:2 c6 a5 | b5:3 g#5:3 e5:2""",
    )
    hope = Section(
        "F | G | Em7 | Am | Dm7 | G | C | E7",
        """a5:3 g5:3 f5 a5 | b5:3 a5:3 g5:2 | g5:2 e5 g5:2 b5:2 d6 | c6:3 b5:3 a5:2 |
           f5 a5 c6 d6:3 c6 a5 | b5:2 g5 d6:3 b5:2 | c6:3 g5:3 e5 g5 | g#5:2 b5:2 e6:2 r:2""",
    )
    struggle = Section(
        "Dm | Am | Bb | Am | Dm | Am | B7 | E7",
        """d5 f5 a5 d5 f5 a5 g5 f5 | e5:3 c5:3 a4:2 | d5 f5 bb5 d5 f5 bb5 a5 g5 | a5:6 r:2 |
           d5 f5 a5 d5 f5 a5 g5 f5 | e5:3 a5:3 c6:2 | b5 r a5 r f#5 r d#5 f#5 | e5 r e5 e5 r e5 g#5 b5""",
    )
    groove = {Drum.KICK: "X...", Drum.SNARE: "....X...", Drum.HAT: "x...", Drum.OPEN_HAT: "..x."}
    band = [
        Bass(Instrument.PICKED_BASS, -4, "1-8-", reverb=5),
        Drummer(-3, groove, TOM_FILL, Drum.CRASH),
        Chords(Instrument.PIANO, -7, "X--.x-X--.x-X-x-", pan=-28),
    ]
    brass = [Lead(Instrument.TRUMPET, -2, pan=8), Lead(Instrument.BRASS, -4, octave=-1, pan=-8)]
    chug = Chords(Instrument.OVERDRIVEN_GUITAR, -11, "0.0.0-0.", octave=-1, pan=38, reverb=25)
    strings = [Lead(Instrument.STRINGS, -2, reverb=70), SecondVoice(Instrument.BRASS, -6, octave=-1, pan=-18)]
    sparks = Chords(Instrument.SQUARE_LEAD, -13, "01232123", octave=1, pan=30)
    saw = Lead(Instrument.SAW_LEAD, -1)
    stabs = Chords(Instrument.BRASS, -8, "X-....X-........", pan=18)
    return Tune(164, [
        (charge, [*band, *brass, chug]),
        (hope, [*band, *strings, sparks]),
        (struggle, [*band, saw, stabs, chug]),
    ])


def ball():
    """The heroine's theme again, as a waltz."""
    question = Section(
        "D | A/C# | Bm | F#m | G | D/F# | Em7 | A7",
        """a4:2 d5:2 f#5:2 | a5:4 e5:2 | d5:2 f#5:2 b5:2 | a5:4 f#5:2 |
           b4:2 d5:2 g5:2 | a5:3 f#5 d5:2 | g5:3 f#5 e5 d5 | e5:6""",
        beats_per_bar=3,
    )
    answer = Section(
        "D | F#7 | Bm | D7 | G | Gm6 | A7 | D",
        """a4:2 d5:2 f#5:2 | a#5:4 f#5:2 | b5:2 c#6:2 d6:2 | c6:4 a5:2 |
           b5:3 a5 g5:2 | bb5:3 g5 e5:2 | a5:2 e5:2 c#5:2 | d5:6""",
        beats_per_bar=3,
    )
    chorus = Section(
        "GM7 | A | F#m7 | Bm7 | Em7 | F#7 | E7 | A7",
        """b5:3 a5 g5 b5 | c#6:3 b5 a5:2 | a5:2 c#6:2 e6:2 | d6:4 b5:2 |
           g5:2 b5:2 d6:2 | c#6:3 a#5 f#5:2 | g#5:2 b5:2 d6:2 | c#6:4 r:2""",
        beats_per_bar=3,
    )
    band = [
        Chords(Instrument.HARP, -6, "0-1-2-3-4-2-", pan=-28, reverb=85),
        Bass(Instrument.CONTRABASS, -8, "1---------..", pan=14, reverb=60),
    ]
    celesta = Lead(Instrument.CELESTA, -5, pan=20, reverb=90)
    piano = Lead(Instrument.PIANO, -2, reverb=80)
    flute = Lead(Instrument.FLUTE, -1, reverb=85)
    veil = Chords(Instrument.STRINGS, -10, "x-----------", pan=16, reverb=95)
    dance = [
        Chords(Instrument.PIZZICATO, -9, "....X-..x-..", pan=28, reverb=80),
        Drummer(-17, {Drum.TRIANGLE: "x-----------............"}),
    ]
    tutti = [Lead(Instrument.STRINGS, 0, reverb=90), SecondVoice(Instrument.HORN, -6, octave=-1, pan=-20, reverb=90)]
    return Tune(112, [
        (question, [*band, piano, celesta, veil]),
        (answer, [*band, flute, veil, *dance]),
        (chorus, [*band, *tutti, veil, *dance]),
        (answer, [*band, *tutti, celesta, veil, *dance]),
    ])


def special_move():
    """Glittering dance music in C."""
    flash = Section(
        "C | D/C | Bm7 | Em7 | Ab | Bb | C | C",
        """g4 c5 e5:3 d5 c5 g4 | a4 d5 f#5:3 e5 d5 a4 | b4:3 d5:3 f#5:2 | g5:6 r:2 |
           ab4:3 c5:3 eb5:2 | d5:3 f5:3 bb5:2 | g5:8 | r:2 c5 d5 e5 g5 e5 d5""",
    )
    flight = Section(
        "FM7 | G | Em7 | A7 | Dm7 | Fm6 | G7sus4 | G7",
        """a4:2 c5:2 e5:3 c5 | d5:3 b4:3 g4:2 | g4:2 b4:2 d5:3 b4 | c#5:3 e5:3 a5:2 |
           f4 a4 c5 f5:3 e5 d5 | d5:3 c5:3 ab4:2 | g4:2 c5:2 d5:2 f5:2 | g5:6 r:2""",
    )
    groove = {Drum.KICK: "X...", Drum.CLAP: "....X...", Drum.HAT: "xx.x", Drum.OPEN_HAT: "..x."}
    band = [
        Bass(Instrument.SYNTH_BASS, -4, "1.11", reverb=5),
        Drummer(-4, groove, SNARE_FILL, Drum.CRASH),
        Chords(Instrument.CELESTA, -9, "01234321", octave=1, pan=30, reverb=80),
        Chords(Instrument.STRINGS, -9, HELD, pan=-24, reverb=80),
    ]
    square = Lead(Instrument.SQUARE_LEAD, -1)
    brass = [Lead(Instrument.BRASS, -1), SecondVoice(Instrument.TRUMPET, -7, pan=-20)]
    bells = Lead(Instrument.GLOCKENSPIEL, -8, octave=1, pan=16)
    return Tune(152, [(flash, [*band, square]), (flight, [*band, square, bells]), (flash, [*band, *brass, bells])])


TUNES = {
    "bgm_start": title,
    "bgm_main001": stroll,
    "bgm_shop": boutique,
    "bgm_fishing001": angling,
    "bgm_battle": duel,
    "bgm_ending": ball,
    "bgm_skill01": special_move,
}
