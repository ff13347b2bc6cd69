Mafia
Mafia II
Hidden & Dangerous
Hidden & Dangerous 2
Operation Flashpoint
ArmA
ArmA II
ArmA III
DayZ
Vietcong
Vietcong 2
Kingdom Come: Deliverance
Kingdom Come: Deliverance II
Machinarium
Samorost
Botanicula
Chuchel
Creaks
Euro Truck Simulator 2
American Truck Simulator
Polda
Horké léto
Posel bohù
Draèí historie
7 dní a 7 nocí
Bulánci
Brány Skeldalu
Original War
Factorio
Beat Saber
Hledání min
Tetris
Pac-Man
Space Invaders
Pong
Arkanoid
Asteroids
Galaga
Frogger
Donkey Kong
Bomberman
Doom
Doom II
Quake
Quake III Arena
Wolfenstein 3D
Duke Nukem 3D
Half-Life
Half-Life 2
Portal
Portal 2
Counter-Strike
Team Fortress 2
Left 4 Dead
Minecraft
Terraria
Stardew Valley
The Sims
SimCity
Civilization V
Age of Empires
Age of Empires II
Age of Mythology
StarCraft
StarCraft II
Warcraft III
World of Warcraft
Diablo
Diablo II
Diablo III
Hearthstone
Overwatch
Heroes of Might and Magic III
Command & Conquer
Dune II
Lemmings
Prince of Persia
Another World
The Secret of Monkey Island
Day of the Tentacle
Grim Fandango
Full Throttle
Indiana Jones and the Fate of Atlantis
Broken Sword
Myst
The Longest Journey
Syberia
Fallout
Fallout 2
Fallout 3
Fallout: New Vegas
Fallout 4
The Elder Scrolls III: Morrowind
The Elder Scrolls IV: Oblivion
The Elder Scrolls V: Skyrim
Planescape: Torment
Icewind Dale
Neverwinter Nights
Mass Effect
Mass Effect 2
Dragon Age: Origins
The Witcher
The Witcher 3: Wild Hunt
Cyberpunk 2077
Gothic
Gothic II
Max Payne
Max Payne 2
Grand Theft Auto III
Grand Theft Auto: Vice City
Grand Theft Auto: San Andreas
Grand Theft Auto V
Red Dead Redemption 2
L.A. Noire
BioShock
System Shock 2
Deus Ex
Thief
Dishonored
Hitman: Blood Money
Splinter Cell
Far Cry
Far Cry 3
Crysis
S.T.A.L.K.E.R.: Shadow of Chernobyl
Metro 2033
Call of Duty
Medal of Honor
Battlefield 1942
Unreal Tournament
Serious Sam
Need for Speed: Underground
Need for Speed: Most Wanted
Colin McRae Rally
FlatOut
Trackmania
Carmageddon
Super Mario Bros.
The Legend of Zelda
Sonic the Hedgehog
Street Fighter II
Mortal Kombat
Tekken 3
Tomb Raider
Resident Evil
Silent Hill
Alone in the Dark
Dead Space
Amnesia: The Dark Descent
Limbo
Inside
Braid
Celeste
Hollow Knight
Cuphead
Hades
Dead Cells
Undertale
Among Us
Fortnite
League of Legends
Dota 2
Rocket League
Angry Birds
Plants vs. Zombies
Worms
Worms Armageddon
The Settlers II
Anno 1602
Transport Tycoon
RollerCoaster Tycoon
Theme Hospital
Dungeon Keeper
Populous
Black & White
Frostpunk
This War of Mine
Cities: Skylines
Kerbal Space Program
Subnautica
Elite
Wing Commander
Homeworld
Total Annihilation
Company of Heroes
Commandos
Jagged Alliance 2
UFO: Enemy Unknown
XCOM: Enemy Unknown
Master of Orion
Stronghold
Tropico
Rayman
Crash Bandicoot
Earthworm Jim
Commander Keen
Jazz Jackrabbit
Prehistorik
Spore
Journey
Firewatch
Disco Elysium
Baldur´s Gate
Baldur´s Gate 3
Elden Ring
Dark Souls
Valheim
The Binding of Isaac
Papers, Please
Hotline Miami
Titanfall 2
Borderlands 2
Just Cause 2
Assassin´s Creed II
Mashinky
Samorost 2
Pilgrims
