Karel Gott
Helena Vondráèková
Marta Kubišová
Václav Neckáø
Hana Zagorová
Petr Janda
Olympic
Lucie
Kabát
Chinaski
Divokej Bill
Mòága a ïorp
Tøi sestry
Visací zámek
The Plastic People of the Universe
Praskı vıbìr
Michal David
Lucie Bílá
Ewa Farna
Tomáš Klus
Jaromír Nohavica
Karel Kryl
Vladimír Mišík
Jaroslav Hutka
Waldemar Matuška
Eva Pilarová
Hana Hegerová
Jiøí Suchı
Jiøí Šlitr
Richard Müller
Pavol Habera
Elán
Team
Jana Kirschner
Marika Gombitová
Miroslav birka
Peter Nagy
Petr Muk
Oceán
Lenka Dusilová
Aneta Langerová
Monika Absolonová
Leona Machálková
Dara Rolins
Iveta Bartošová
Petr Kotvald
Jiøí Korn
Pavel Bobek
Michal Tuènı
Greenhorns
Fešáci
Hop Trop
Spirituál kvintet
Asonance
Èechomor
Buty
Priessnitz
Wanastowi Vjecy
Arakain
Škwor
Harlej
Alkehol
Tublatanka
lutı pes
Ondøej Hejma
Vlasta Redl
AG Flek
Druhá tráva
Robert Køesan
Blue Effect
Flamengo
Katapult
Jasná Páka
Hudba Praha
Michal Prokop
Framus Five
Yo Yo Band
David Koller
Kryštof
Richard Krajèo
Mig 21
Nightwork
Xindl X
Marek Ztracenı
Tata Bojs
Sto zvíøat
Midi lidi
Vypsaná fixa
Prago Union
PSH
Vladimír Merta
Zuzana Navarová
Iva Bittová
Dan Bárta
Monkey Business
Bára Basiková
Michal Hrùza
Olga Lounová
Ben Cristovao
Mirai
Slza
Jelen
Pokáè
Barbora Poláková
Mandrage
Celeste Buckingham
Petra Janù
Jitka Zelenková
Vìra Špinarová
Marie Rottrová
Jana Kratochvílová
Lenka Filipová
Javory
Bratøi Ebenové
Magdalena Koená
Ema Destinnová
Pavel Šporcl
Václav Hudeèek
The Beatles
The Rolling Stones
Queen
ABBA
Pink Floyd
Led Zeppelin
Deep Purple
Black Sabbath
Metallica
Iron Maiden
Nirvana
Pearl Jam
U2
Depeche Mode
The Cure
Red Hot Chili Peppers
Coldplay
Radiohead
Muse
Oasis
Blur
Elvis Presley
Michael Jackson
Madonna
Prince
David Bowie
Elton John
Freddie Mercury
Frank Sinatra
Louis Armstrong
Ella Fitzgerald
Bob Dylan
Bob Marley
Jimi Hendrix
Janis Joplin
The Doors
Eric Clapton
Tina Turner
Whitney Houston
Céline Dion
Mariah Carey
Britney Spears
Christina Aguilera
Beyoncé
Rihanna
Lady Gaga
Adele
Taylor Swift
Ed Sheeran
Eminem
Bruno Mars
Shakira
Sting
The Police
Phil Collins
Genesis
Bon Jovi
Guns N´ Roses
Aerosmith
Kiss
Scorpions
Rammstein
Kraftwerk
Modern Talking
Roxette
a-ha
Europe
Eurythmics
Duran Duran
Pet Shop Boys
Simply Red
The Who
The Kinks
Sex Pistols
The Clash
Ramones
Green Day
The Offspring
Linkin Park
System of a Down
Evanescence
Nightwish
Within Temptation
Sabaton
Judas Priest
Billie Eilish
Dua Lipa
The Weeknd
Daft Punk
Moby
The Prodigy
Massive Attack
Enya
Mike Oldfield
Jean-Michel Jarre
Vangelis
Édith Piaf
Charles Aznavour
Joe Dassin
Stromae
Falco
